#pragma once

#include "battlefield/board.hpp"
#include "platform/handle.hpp"

class Game;
class obj_Board_Controller;
class obj_Ships;

/// The player's two ways of moving a ship on a tactical turn: dragging a route out of it, or touching it and
/// then tapping one of the quadrants that light up.
class Move_Orders {
public:
    explicit Move_Orders(obj_Board_Controller& board) : board(board) {}

    // A drag, from the first touch to the release.
    void pick_up_ship();
    void draw_route_on();
    void let_go_of_ship();

    void send_to_tapped_mark();

    /// Where the ship under the finger could sail in one move.
    Quad_Map<bool> reachable_quads() const;

private:
    Game& game() const;
    bool is_players_move() const;

    obj_Board_Controller& board;
    Quad Previous_Quad;                    ///< The end of the route being drawn.
    Handle<obj_Ships> Previously_Selected; ///< Let go with no route drawn: the next tap may send it.
};

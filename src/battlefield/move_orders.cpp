/*
 * Turns the player's touches into ship moves. A drag runs through pick_up_ship, draw_route_on and
 * let_go_of_ship, with the selection held by the board and the end of the route held here. A
 * release without a route leaves the ship waiting in Previously_Selected, and send_to_tapped_mark
 * then sends it or drops it. Marks and taps use the same path search, on the enemy's own grid, so
 * both obey one rule of reach.
 */
#include "battlefield/move_orders.hpp"

#include "ai/driver.hpp"
#include "ai/path_recorder.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/board_geometry.hpp"
#include "battlefield/reach_reveal.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/ships/ship.hpp"

namespace {

/// The pixels of path allowed for each quadrant of a move: enough for a step either way, and no step more.
constexpr double longest_step = 1.1 * x_Quad_Width;

/// The enemy's grid for ships, redrawn from the board as it stands. Null until the enemy has made its grids.
Motion_Grid* survey_the_sea(Game& game)
{
    auto* const enemy = game.first<AI>();
    if (enemy == nullptr || !enemy->grids) {
        return nullptr;
    }
    // The grid is cleared before it is filled, so that cells blocked by an earlier survey do not
    // linger.
    scr_Clear_Grids(enemy->grids->Surface_Movement);
    enemy->grids->scr_AI_Populate_Grids(game);
    return &enemy->grids->Surface_Movement;
}

std::optional<Path> path_within_one_move(Motion_Grid& sea, const obj_Ships& ship, Quad goal)
{
    // The cheap checks come first and spare a path search. A ship's own quadrant never counts as a
    // goal.
    if (goal == quad_at(ship.position()) || !ship.scr_Ship_Movement_Check(goal)) {
        return std::nullopt;
    }
    // A Move_Distance of 3 allows 3.3 quadrant widths: three steps sideways fit, a fourth does
    // not.
    return scr_Check_Ship_Path_Distance(sea, ship.position(), center_of(goal),
                                        ship.Move_Distance * longest_step);
}

} // namespace

void Move_Orders::pick_up_ship()
{
    // A ship still waiting for its tap also bars a new pick-up, so send_to_tapped_mark has to use
    // up Previously_Selected first.
    if (!is_players_move() || game().paused() || scr_AI_Anyone_Moving(game()) ||
        board.Currently_Selected_ID || Previously_Selected) {
        return;
    }
    const Quad quad = board.quad_under_finger();
    obj_Ships* const ship = board.player_ship_on(quad);
    if (ship == nullptr) {
        return;
    }
    board.Refresh_Circle_Array = true;
    if (ship->Move_Available) {
        board.Currently_Selected_ID = ship;
        // The route grows from the ship's own quadrant, which is not itself added as a point.
        Previous_Quad = quad;
        ship->route.clear();
        reveal_reach(*ship);
    }
}

void Move_Orders::draw_route_on()
{
    obj_Ships* const ship = board.Currently_Selected_ID.get();
    if (ship == nullptr || !is_players_move() || game().paused() || !game().pointer().held) {
        return;
    }
    const Quad quad = board.quad_under_finger();
    if (is_on_board(quad) && scr_Path_Finding_Okay(game(), Previous_Quad, quad)) {
        ship->route.points.push_back(center_of(quad));
        // Moves on only with an accepted quadrant, so the next one is checked against the route's
        // true end. A refused quadrant leaves the route as it was.
        Previous_Quad = quad;
    }
}

void Move_Orders::let_go_of_ship()
{
    obj_Ships* const ship = board.Currently_Selected_ID.get();
    if (ship == nullptr || !is_players_move()) {
        return;
    }
    if (ship->route.i() > 0) {
        commit_move(game());
    }
    board.clear_selection();
    if (ship->Move_Available) {
        // Its marks stay on the board, for the tap.
        Previously_Selected = ship;
    } else {
        board.Refresh_Circle_Array = true;
    }
}

void Move_Orders::send_to_tapped_mark()
{
    if (scr_AI_Anyone_Moving(game())) {
        return;
    }
    // Empties the handle before the tap is judged, so a tap beside the marks gives up the offer
    // and frees pick_up_ship again. While something is still moving, the return above keeps the
    // offer alive.
    obj_Ships* const ship = std::exchange(Previously_Selected, {}).get();
    const Quad quad = board.quad_under_finger();
    if (ship == nullptr || !board.Circle_Array[quad]) {
        return;
    }
    Motion_Grid* const sea = survey_the_sea(game());
    // The mark only says that the quadrant was within reach when it was set, so the path is
    // searched again on a fresh survey. Without a grid or a path, the marks are asked to refresh
    // instead.
    if (const std::optional<Path> path =
            sea != nullptr ? path_within_one_move(*sea, *ship, quad) : std::nullopt) {
        scr_AI_Finger(*ship, *path);
        commit_move(game());
    } else {
        board.Refresh_Circle_Array = true;
    }
}

Quad_Map<bool> Move_Orders::reachable_quads() const
{
    Quad_Map<bool> reachable;
    const obj_Ships* const ship = board.Currently_Selected_ID.get();
    // One survey serves all quadrants, because each path check blocks the ship's cell again before
    // the next begins. Without a selected ship, or outside the player's move, the enemy's grid is
    // left alone.
    if (Motion_Grid* const sea = ship != nullptr && is_players_move() ? survey_the_sea(game()) : nullptr) {
        for (const Quad quad : all_quads) {
            reachable.set(quad, path_within_one_move(*sea, *ship, quad).has_value());
        }
    }
    return reachable;
}

Game& Move_Orders::game() const
{
    return board.game();
}

bool Move_Orders::is_players_move() const
{
    const Battle& battle = game().battle();
    return game().mode() == Screen_Mode::Battle && battle.Battle_Mode == Battle_Phase::Tactical &&
           battle.Turn == Side::Player1 && !battle.g_Radar_Overlay_On;
}

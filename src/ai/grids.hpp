#pragma once

#include "battlefield/board.hpp"
#include "platform/motion_grid.hpp"

#include <cstdint>

class Game;

enum class Board_Half : std::uint8_t { Left, Right };

/// A grid whose cell (c, r) is quadrant (c, r), with a strip of cells left of the board and one above it.
Motion_Grid make_board_grid();

/// Frees the board and blocks the two strips beside it.
void scr_Clear_Grids(Motion_Grid& grid);

/// The board as the enemy plans on it. The player's tap-to-move borrows the grid for ships.
struct AI_Grids {
    Motion_Grid Surface_Movement = make_board_grid(); ///< Blocked where no ship can sail.
    Motion_Grid Land_Movement = make_board_grid();    ///< Blocked where no tank can drive.
    Motion_Grid Air_Coverage = make_board_grid();     ///< Blocked where the player's guns reach aircraft.
    Motion_Grid Surface_Coverage = make_board_grid(); ///< Blocked where the player's guns reach ships.

    /// The summed weights of the player's anti-ship guns that cover each quadrant.
    Quad_Map<int> Surface_Coverage_Array;

    /// Adds the board as it stands to all four grids. It clears nothing.
    void scr_AI_Populate_Grids(const Game& game);

    /// Counts `Surface_Coverage_Array` afresh.
    void scr_AI_Populate_Arrays(const Game& game);

    /// The half that the player's anti-ship guns cover less; the left one on a tie.
    Board_Half scr_Which_Side_Weaker() const;
};

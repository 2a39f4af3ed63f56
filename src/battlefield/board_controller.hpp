#pragma once

#include "battlefield/board.hpp"
#include "core/game.hpp"

#include <optional>

class Battle_Unit;
class obj_Ships;

/// The y of the player carrier's station.
inline constexpr double Player1_Carrier_y_Start =
    static_cast<int>((yQuad_Center(9) + yQuad_Center(10)) / 2 - 0.15 * y_Quad_Height);

/// The board of one battle: it draws the grid, and turns touches into placements and moves.
/// It also starts the reveal of a picked ship's reach, so ships need not.
class obj_Board_Controller : public obj_Battle {
public:
    /// Set 30 steps after its creation, by itself. No ship is placed before.
    bool Timer_Passed = false;
    bool Sudden_Death = false;

    Quad_Map<bool> Circle_Array; ///< Where the ship in hand may be placed, or the picked one sent.
    bool Refresh_Circle_Array = true;

    bool Weapon_Selection = false; ///< The repair power-up waits for a ship.
    Handle<Battle_Unit> Weapon_Selected_Ship;

    void clear_selection();
};

#pragma once

#include "battlefield/board.hpp"
#include "battlefield/board_display.hpp"
#include "battlefield/move_orders.hpp"
#include "core/game.hpp"

class Battle_Unit;
class obj_Ships;

/// The y of the player carrier's station.
inline constexpr double Player1_Carrier_y_Start =
    static_cast<int>((yQuad_Center(9) + yQuad_Center(10)) / 2 - 0.15 * y_Quad_Height);

/// The board of one battle: it draws the grid, and turns touches into placements and moves.
class obj_Board_Controller : public obj_Battle {
public:
    bool Timer_Passed = false; ///< For its first moments it lets no ship be placed.
    bool Sudden_Death = false;

    Handle<obj_Ships> Currently_Selected_ID; ///< Being fitted in the setup, or under the finger in battle.
    Quad_Map<bool> Circle_Array; ///< Where the ship in hand may be placed, or the picked one sent.
    bool Refresh_Circle_Array = true;

    bool Weapon_Selection = false; ///< The repair power-up waits for a ship.
    Handle<Battle_Unit> Weapon_Selected_Ship;

    void clear_selection() { Currently_Selected_ID = {}; }

    /// The player's ship that holds the quadrant, or null.
    obj_Ships* player_ship_on(Quad quad) const;

    /// Off the board while the finger is on the bar below it.
    Quad quad_under_finger() const;

private:
    void on_create() override;
    void on_alarm(int index) override;
    void on_press() override;
    void on_hold() override;
    void on_release() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void bring_in_carrier();
    void pick_ship_for_repair();
    void refresh_marks();
    bool is_placing_ship() const;

    Move_Orders orders{*this};
    Board_Grid grid;
    Selection_Highlight highlight;
    bool Make_New_Aircraft_Carrier = true;
};

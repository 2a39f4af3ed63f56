#pragma once

#include "core/game.hpp"

/// The bar of the live phase: the hourglass and its clock. In a mission it also takes two power-ups out of
/// the player's stock, and runs their buttons.
class obj_Live_GUI : public obj_Battle {
private:
    void on_create() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    void scr_Match_Setup_Weapon_Buttons();
    bool is_battle_undecided() const;
    void draw_hourglass(Canvas& canvas, double share_left) const;
    void draw_clock(Canvas& canvas, int steps_left) const;

    double Alpha = 0;
};

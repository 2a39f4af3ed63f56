/*
 * Adds 5 hit points to its target in each step, and destroys itself once the target is gone or
 * whole or 200 steps have passed, which limits a repair to 1000 points.
 */
#include "squadrons/power_ups/repair_wrench.hpp"

#include "assets.hpp"
#include "units/battle_unit.hpp"

namespace {

constexpr double hit_points_a_step = 5;
constexpr int blink_period = 52;
constexpr int steps_shown = 16;

} // namespace

obj_Repair_Wrench::obj_Repair_Wrench(Battle_Unit& ship) : Target(&ship)
{
    shown_sprite = &spr_Wrench;
    image_scale = 0.3;
    depth = ship.depth - 1;
}

void obj_Repair_Wrench::on_create()
{
    game().scr_RSound(snd_Repair, 9, 0.1);
}

void obj_Repair_Wrench::step()
{
    if (Target && Target->HP < Target->HP_Total) {
        Target->HP += hit_points_a_step;
    }
    if (!Target || --My_Life == 0 || Target->HP >= Target->HP_Total) {
        destroy();
    }
    Blinky = (Blinky + 1) % blink_period;
    // Shown for 16 steps of every 52.
    visible = Blinky < steps_shown;
}

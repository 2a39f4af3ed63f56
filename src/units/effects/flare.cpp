/*
 * Throws a flare in a random direction, slows it down and burns it out, leaving fire and smoke on
 * every step.
 */
#include "units/effects/flare.hpp"

#include "battlefield/battle.hpp"
#include "battlefield/particle_types.hpp"

namespace {

constexpr double launch_speed = 8;
constexpr double speed_kept_each_step = 0.95;

} // namespace

void burn_brightly(Game& game, Point at)
{
    game.battle().Smoke_Trails.burst(part_Fire, at, 3);
    game.battle().Smoke_Trails.burst(part_Smoke_Puff_1, at, 2);
}

void obj_Flare::on_create()
{
    Type = Target_Class::Air;
    speed = launch_speed;
    set_direction(game().random.real(0, 360));
}

void obj_Flare::step()
{
    // The speed falls from 8 to 7.6 on the first step and to about 0.8 by the 45th, when the flare
    // goes out.
    speed *= speed_kept_each_step;
    burn_brightly(game(), position());
    if (--Life <= 0) {
        destroy();
    }
}

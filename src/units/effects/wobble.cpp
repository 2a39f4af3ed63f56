/*
 * Rocks a unit along a line on a sine whose strength drops at each step, until it is back on its
 * seat.
 */
#include "units/effects/wobble.hpp"

#include "core/game.hpp"

#include <algorithm>
#include <cmath>

void Wobble::scr_Object_Shake_Shake(double strength, double direction)
{
    swing = moved({}, direction - 90, 1);
    Shaking = true;
    wobble_intensity = std::min(wobble_intensity + strength * wobble_resist, wobble_max);
}

void Wobble::scr_Object_Shake_Step(Game_Object& unit, Point seat)
{
    if (!unit.game().in_battle(Battle_Phase::Live)) {
        Shaking = false;
        // The unit may move before the next live phase.
        rest.reset();
        return;
    }
    // While it rocks, the seat taken at the start is kept, so a seat worked out from the displaced
    // unit cannot drift.
    if (!Shaking || !rest) {
        rest = seat;
    }
    if (Shaking) {
        phase += 1;
        wobble_intensity -= Intensity_Stepdown;
    }
    // With the defaults, a full kick of 2 ends on the 14th step.
    if (wobble_intensity < 0 || nearly_equal(wobble_intensity, 0)) {
        Shaking = false;
        phase = 0;
    }
    unit.set_position(Shaking ? *rest + swing * (std::sin(phase) * wobble_intensity) : *rest);
}

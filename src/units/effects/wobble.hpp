#pragma once

#include "platform/geometry.hpp"

#include <optional>

class Game_Object;

/// The rocking of a unit after a hit or a shot. The defaults are a ship's.
class Wobble {
public:
    Wobble() = default;
    constexpr Wobble(double Intensity_Stepdown, double wobble_resist, double wobble_max)
        : Intensity_Stepdown(Intensity_Stepdown), wobble_resist(wobble_resist), wobble_max(wobble_max)
    {
    }

    bool Shaking = false;

    /// A kick. The unit rocks along `direction` - 90.
    void scr_Object_Shake_Shake(double strength, double direction);

    /// Rocks the unit around `seat`, where it belongs when at rest. Only the live phase moves it.
    void scr_Object_Shake_Step(Game_Object& unit, Point seat);

private:
    double Intensity_Stepdown = 0.15;
    double wobble_resist = 1;
    double wobble_max = 2;

    Point swing; ///< One pixel along the line it rocks on.
    std::optional<Point> rest;
    double phase = 0;
    double wobble_intensity = 0;
};

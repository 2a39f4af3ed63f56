#pragma once

#include "units/ships/ship.hpp"

/// The enemy's land unit. It drives in from where it was made, and then keeps to island quadrants.
class obj_Tank : public obj_Ships {
public:
    obj_Tank();

    /// Where it drives to before it takes any order. Without one it starts where it was made.
    std::optional<Point> Start;

private:
    void step() override;
    void draw(Canvas& canvas) override;
    bool can_cross(Quad quad) const override;
    void leave_wake() override {}
    void sound_engines() override {}

    void drive_in();
    void drive();

    bool Approaching = true;
};

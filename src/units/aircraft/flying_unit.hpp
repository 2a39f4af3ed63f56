#pragma once

#include "units/battle_unit.hpp"

/// Whatever flies and can be shot down or flown into: fighters, bombers and helicopters.
class Flying_Unit : public Battle_Unit {
public:
    bool Taking_Off = true;

protected:
    Flying_Unit(Kind kind, Side side);

    void collide() override;

    /// Makes its marker at the first call, and keeps it on the unit.
    void carry_marker();
    void crash();
    void draw_airframe(Canvas& canvas, double angle) const;

    double Image_Scale() const { return image_scale.x; }
    void grow(double amount) { image_scale = Image_Scale() + amount; }

    double ramming_factor = 2; ///< On its own hit points, as the damage to a stronger aircraft that it hits.

private:
    void ram(Flying_Unit& other);
};

#pragma once

#include "battlefield/board.hpp"
#include "units/weapons/projectiles.hpp"

/// Sinks slowly onto its target. A power-up may turn it into a special bomb on the way down.
class obj_Bomb : public obj_Projectiles {
public:
    static constexpr double firebomb_radius = 1.5 * x_Quad_Width;
    static constexpr double moab_radius = 2.5 * x_Quad_Width;

    /// Books its damage on the target, so that other bombers can tell when the target is doomed.
    obj_Bomb(Side side, Combatant& target);

    bool Fire_Bomb = false;
    bool MOAB = false;

private:
    void on_create() override;
    void step() override;

    void strike(Combatant& target);
    void special_blast(Point center, double damage) const;
    void burn_ships_within(double radius, double damage) const;

    double spin = 0;
};

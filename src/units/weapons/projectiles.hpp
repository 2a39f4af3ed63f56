#pragma once

#include "units/battle_unit.hpp"
#include "units/weapons/damage.hpp"

struct Flash_Shape;
struct Particle_Type;

/// Everything that flies at a target. Only a rocket carries a marker and can be shot at in turn.
class obj_Projectiles : public Combatant {
public:
    Handle<Combatant> TargetID;

protected:
    obj_Projectiles(Side side, Combatant* target);

    /// A launch flashes just over the projectile, and an impact just under the explosions.
    void flash_over(const Flash_Shape& shape) const;
    void flash_under(const Flash_Shape& shape) const;

    /// Turns its nose and its course to `goal`.
    void head_for(Point goal, double new_speed);

    /// One puff for each pixel of its speed.
    void trail_smoke(const Particle_Type& smoke) const;

    /// Two flickering frames of exhaust, the second at half opacity.
    void draw_flame(Canvas& canvas, Point nozzle, double scale, double first_alpha) const;

    /// Whether the target is within `reach` on both axes.
    bool has_reached(const Combatant& target, double reach) const;
};

/// The order to fire one shell, rocket or torpedo.
struct Shot {
    Side side;
    Combatant* target = nullptr;
    Shot_Terms terms;
    Combatant* recoiling_hull = nullptr; ///< Rocked by a heavy gun's shot.
};

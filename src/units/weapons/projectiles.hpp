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

    /// A flash just in front of the projectile, and one just behind it.
    void flash_over(const Flash_Shape& shape) const;
    void flash_under(const Flash_Shape& shape) const;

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

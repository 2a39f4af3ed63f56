#pragma once

#include "units/weapons/projectiles.hpp"

/// Homes on its target, gaining speed for as long as it is lined up.
class obj_Missile : public obj_Projectiles {
public:
    enum class Launcher : std::uint8_t { Fighter, SAM };

    obj_Missile(Side side, Combatant* target, double heading, Launcher launcher);

private:
    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    bool has_lost_target() const;
    void find_new_target();
    void home_on(const Combatant& target);
    void strike(Combatant& target);
    void leave_trail();

    bool SAM_Missile;
    int LifeSpan = 90;
    Point Last;
};

#pragma once

#include "units/ships/ship.hpp"

/// The enemy's submarine. It travels unseen, and surfaces in the live phase to fire torpedoes.
class obj_Sub : public obj_Ships {
public:
    static constexpr double Surface_Range = 100;

    obj_Sub();

    bool Underwater = true; ///< The AI's order; `Alpha` follows it.
    double Alpha = 0;       ///< 0 submerged, 1 fully surfaced.

private:
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void leave_wake() override;
    void claim(Quad quad) override;
    void meet_closed_quad() override;

    void travel();
    void dive();
    void surface();
    bool is_blocked_from_surfacing() const;
    void scr_Submarine_Random_Splash();
    void attack();
    void fire_torpedo(Combatant& target);

    bool Reloading = false;
};

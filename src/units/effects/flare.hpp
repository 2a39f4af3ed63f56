#pragma once

#include "units/battle_unit.hpp"

/// A burning decoy that a missile chases in place of the aircraft that threw it.
class obj_Flare : public Combatant {
private:
    void on_create() override;
    void step() override;

    int Life = 45;
};

/// One step's fire and smoke of a flare or an afterburner.
void burn_brightly(Game& game, Point at);

#pragma once

#include "units/battle_unit.hpp"

// A weapon of `side` finds the other side's markers that touch a circle, and takes the unit behind the
// oldest. Null: nothing is in range. A range of 0 reaches nothing.

/// The player's weapons take the tapped primary target first.
Combatant* scr_Targeting_System_For_Ships(Game& game, Side side, Point center, double range);

Combatant* find_surface_target(Game& game, Side side, Point center, double range);
Combatant* find_aircraft(Game& game, Side side, Point center, double range);
Combatant* find_rocket_or_aircraft(Game& game, Side side, Point center, double range);

/// The opposing aircraft that a fighter's sensor of this shape sees.
Combatant* scr_Targeting_System(Game& game, Side side, const Mask& sensor);

#pragma once

#include "core/fleet_entry.hpp"

class Armed_Unit;
class Game;
class obj_Ships;

/// Makes a ship, submarine or tank with deck guns. The row it is made in decides its side.
obj_Ships& spawn_ship(Game& game, Kind kind, Point at);

/// Makes a ship or installation on the entry's quadrant, with the guns that the entry names.
/// An installation takes the entry's hit points; a ship starts with its full ones.
Armed_Unit& spawn_unit(Game& game, const Fleet_Entry& entry);

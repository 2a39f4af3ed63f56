/*
 * Turns a fleet entry into a unit on the board. spawn_unit() first makes the unit with the guns it
 * comes with, then fits those the entry names; a kind that is not one of the two installations
 * goes on to spawn_ship(), which throws if it cannot make it.
 */
#include "units/spawn.hpp"

#include "units/installations.hpp"
#include "units/ships/ship_kinds.hpp"
#include "units/ships/submarine.hpp"
#include "units/ships/tank.hpp"

#include <stdexcept>

namespace {

Armed_Unit& spawn_with_standard_guns(Game& game, const Fleet_Entry& entry)
{
    const Point at = center_of(entry.quad);
    Installation* installation = nullptr;
    if (entry.kind == Kind::obj_Fortified_AA_Gun) {
        installation = &game.create<obj_Fortified_AA_Gun>(at);
    } else if (entry.kind == Kind::obj_Power_Plant) {
        installation = &game.create<obj_Power_Plant>(at);
    } else {
        // Returning here skips the assignment below, so entry.hit_points is not used for a ship.
        return spawn_ship(game, entry.kind, at);
    }
    installation->HP = entry.hit_points;
    return *installation;
}

} // namespace

obj_Ships& spawn_ship(Game& game, Kind kind, Point at)
{
    switch (kind) {
    case Kind::obj_Destroyer: return game.create<obj_Destroyer>(at);
    case Kind::obj_Cruiser: return game.create<obj_Cruiser>(at);
    case Kind::obj_Battleship: return game.create<obj_Battleship>(at);
    case Kind::obj_Sub: return game.create<obj_Sub>(at);
    case Kind::obj_Tank: return game.create<obj_Tank>(at);
    default: throw std::invalid_argument("only a ship, a submarine or a tank can be spawned as a ship");
    }
}

Armed_Unit& spawn_unit(Game& game, const Fleet_Entry& entry)
{
    Armed_Unit& unit = spawn_with_standard_guns(game, entry);
    for (int slot = 0; slot < static_cast<int>(entry.guns.size()); ++slot) {
        // An empty slot is left as it was made: with slot 0 empty and slot 1 named, only slot 1 is
        // refitted.
        if (const std::optional<Kind> gun = entry.guns[slot]) {
            unit.fit_gun(slot, *gun);
        }
    }
    return unit;
}

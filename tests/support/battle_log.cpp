/*
 * Samples the game and adds what it sees to a running record of the enemy's behaviour. Positions
 * are reduced to board squares and stored when they change, while the yes-or-no findings stay true
 * once set. A sighting counts only if it is there at the moment of a call, so short-lived events
 * need frequent ones.
 */
#include "support/battle_log.hpp"

#include "ai/driver.hpp"
#include "ai/enemy_squadron.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "units/ships/submarine.hpp"
#include "units/ships/tank.hpp"
#include "units/weapons/shells.hpp"

namespace {

// Adds the unit's square unless it is already the last one. The first sighting is stored but
// returns false, so a ship that merely appears is not counted as a mover.
bool extend(std::vector<Quad>& track, const Object& unit)
{
    const bool has_moved = !track.empty() && track.back() != quad_at(unit.position());
    if (track.empty() || has_moved) {
        track.push_back(quad_at(unit.position()));
    }
    return has_moved;
}

} // namespace

void Battle_Log::watch(const Game& game)
{
    const int round = game.the<obj_Turn_Controller>().Round_Number;
    const Level_Record& level = game.current_level();
    for (int number = 1; number <= std::ssize(level.Ships); ++number) {
        const obj_Ships* ship = level.spawned_ship(number);
        // A ship that is not on the board gives null and is skipped, and its wake is kept as it
        // was.
        if (ship != nullptr && extend(wakes[number], *ship)) {
            movers_by_round[round].insert(number);
        }
    }
    for (const obj_Sub& sub : game.all<obj_Sub>()) {
        submarine_surfaced |= sub.Alpha == 1;
    }
    for (const obj_Tank& tank : game.all<obj_Tank>()) {
        extend(tank_tracks[&tank], tank);
    }
    if (game.phase() == Battle_Phase::Deploy) {
        for (const obj_Enemy_Squadron& squadron : game.all<obj_Enemy_Squadron>()) {
            // Written again at each call in the phase, so the last squadron seen decides what is
            // kept for the round.
            strategy_by_round[round] = squadron.Strategy;
        }
    }
    for (const obj_Enemy_Defense_Squadron& patrol : game.all<obj_Enemy_Defense_Squadron>()) {
        patrol_flew |= patrol.Aircraft_Count > 0;
    }
    torpedo_fired |= game.any<obj_Torpedo>();
    strike_had_legs |= !game.the<AI>().Strike_Legs.empty();
}

/*
 * Counts the opposing guns that reach a unit, and starts a ship's threat mark when its count
 * changes. For a bomber run it gives each marked enemy unit a number and grows its mark step by
 * step. The caller owns the counter, which passes by reference through one round per unit type, so
 * numbers do not repeat across types.
 */
#include "squadrons/hud/threats.hpp"

#include "assets.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/aircraft/helicopter.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/installations.hpp"
#include "units/ships/ship.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/guns.hpp"

#include <algorithm>

namespace {

void recount_threats(obj_Ships& ship)
{
    const int Previous_Under_Fire = ship.Under_Fire;
    ship.Under_Fire = scr_Tactical_Targeting(ship);
    // A change in either direction starts the mark, even a fall to 0. A mark that is still running
    // is not started over, and the new count is stored all the same.
    if (ship.Under_Fire != Previous_Under_Fire && ship.mark.Target_Step <= 0) {
        ship.mark.Target_Step = Target_Mark::threat_countdown;
    }
}

template <typename Unit>
void number_marked(Game& game, int& next_number)
{
    for (Unit& unit : game.all<Unit>()) {
        Target_Mark& mark = unit.mark;
        if (!mark.Squad_Target || unit.Player_Side != Side::Player2 || unit.kind() == Kind::obj_Sub) {
            continue;
        }
        // The sound and the number come once, in the first step that finds the unit marked. Later
        // steps just grow the mark up to its limit.
        if (!mark.Squad_Target_Number) {
            game.play_if_sound_on(snd_Target_Aquired);
            mark.Squad_Target_Number = next_number++;
        }
        mark.Squad_Target_Animation = std::min(mark.Squad_Target_Animation + 1, Target_Mark::fully_grown);
    }
}

} // namespace

int scr_Tactical_Targeting(const Battle_Unit& unit)
{
    const Target_Proxy* const marker = unit.Self_Target_Instance.get();
    // A unit without a marker cannot be measured against a range and counts as unthreatened.
    if (marker == nullptr) {
        return 0;
    }
    int threats = 0;
    for (const obj_Guns& gun : unit.game().all<obj_Guns>()) {
        if (gun.Player_Side != unit.Player_Side && marker->is_within(gun.Center, gun.Surface_Range)) {
            ++threats;
        }
    }
    return threats;
}

void scr_Tactical_Target_Reset(Game& game)
{
    if (game.phase() != Battle_Phase::Tactical || !game.any<obj_Turn_Controller>()) {
        return;
    }
    for (obj_Ships& ship : game.all<obj_Ships>()) {
        ship.scr_Destroy_Target_Node();
        recount_threats(ship);
    }
    for (obj_Carriers& carrier : game.all<obj_Carriers>()) {
        carrier.watch_for_threats();
    }
}

void scr_Initialize_Squad_Target(Game& game)
{
    for (Battle_Unit& unit : game.all<Battle_Unit>()) {
        // The player's carrier is passed over, so its ring and ping radius stay as they are.
        if (unit.kind() != Kind::obj_Carrier) {
            unit.mark.scr_Initialize_Squad_Target();
            unit.Radar_Ping_Radius = 1;
        }
    }
}

void scr_Squad_Target_Step(Game& game, int& Current_Squad_Target_Number)
{
    // The order of these rounds settles the numbers within one step. With the counter at 1, two
    // ships and a power plant reached together get 1 and 2 for the ships and 3 for the plant.
    number_marked<obj_Ships>(game, Current_Squad_Target_Number);
    number_marked<obj_AI_Carrier>(game, Current_Squad_Target_Number);
    number_marked<obj_Fortified_AA_Gun>(game, Current_Squad_Target_Number);
    number_marked<obj_Power_Plant>(game, Current_Squad_Target_Number);
    number_marked<obj_Helicopter>(game, Current_Squad_Target_Number);
}

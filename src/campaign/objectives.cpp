// A level's stars, and the objective that a simulator replay of it must meet.

#include "campaign/level_record.hpp"

#include "core/data/campaign_tables.hpp"
#include "core/game_info.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"

#include <algorithm>

namespace {

/// Null for the first star, which the mission itself earns.
const Star_Objective* replay_objective(Level_Kind level, int star)
{
    // Any other number gives null as well, so a caller may ask for the star after the last one.
    switch (star) {
    case 2: return &campaign_level(level).second_star;
    case 3: return &campaign_level(level).third_star;
    default: return nullptr;
    }
}

/// The others fail the first time that they count anything.
bool has_limit(Objective_Code code)
{
    return code == OBJECTIVE_MAX_LOSSES || code == OBJECTIVE_MAX_ROUNDS ||
           code == OBJECTIVE_MAX_SHIP_LOSSES || code == OBJECTIVE_MAX_AIRCRAFT_LOSSES;
}

} // namespace

std::string Level_Record::Mission_Objective(int star) const
{
    if (star == 1) {
        return level_briefing(kind(), game().info().Difficulty);
    }
    const Star_Objective* const objective = replay_objective(kind(), star);
    return objective != nullptr ? objective->text : "";
}

void Level_Record::set_stars(int stars)
{
    Objective_Complete = std::clamp(stars, 0, most_stars);
    // The record holds the objective of the next star, not of the one just earned: at one star it
    // takes the code and limit of the second. At none, or when no star is left, it falls back to
    // the assigned fleet with a limit of 0.
    const Star_Objective* const next = replay_objective(kind(), Objective_Complete + 1);
    Current_Objective = next != nullptr ? next->code : OBJECTIVE_ASSIGNED_FLEET;
    Current_Objective_Limit = next != nullptr ? next->limit : 0;
}

void Level_Record::scr_Level_Objective_Complete()
{
    set_stars(Objective_Complete + 1);
    // The count and the failure belong to the objective just met, so they are cleared before the
    // next one is played for.
    scr_Level_Objective_Reset();
}

void Level_Record::scr_Level_Objective_Reset()
{
    Objective_Failure = false;
    Current_Objective_N = 0;
}

void Level_Record::count_ship_lost()
{
    // The general loss limit counts ships here and aircraft in count_aircraft_lost, so both add to
    // one total.
    if (Current_Objective == OBJECTIVE_MAX_LOSSES || Current_Objective == OBJECTIVE_MAX_SHIP_LOSSES ||
        Current_Objective == OBJECTIVE_SINK_ALL_NO_SHIP_LOSSES) {
        ++Current_Objective_N;
    }
}

void Level_Record::count_aircraft_lost()
{
    if (Current_Objective == OBJECTIVE_MAX_LOSSES || Current_Objective == OBJECTIVE_MAX_AIRCRAFT_LOSSES) {
        ++Current_Objective_N;
    }
}

void Level_Record::count_round()
{
    if (Current_Objective == OBJECTIVE_MAX_ROUNDS) {
        ++Current_Objective_N;
    }
}

void Level_Record::count_carrier_damage()
{
    if (Current_Objective == OBJECTIVE_NO_CARRIER_DAMAGE) {
        // Set and not added to, as the first hit already breaks an objective without a limit.
        Current_Objective_N = 1;
    }
}

void Level_Record::check_objective()
{
    if (game().mode() != Screen_Mode::Battle || game().scr_Mission_True()) {
        return;
    }
    // The limit itself is still allowed: with a limit of 3, the third loss passes and the fourth
    // fails. Without one, a count of 1 is enough.
    if (Current_Objective_N > (has_limit(Current_Objective) ? Current_Objective_Limit : 0)) {
        scr_Objective_Lost();
    }

    // A failed replay ends at once, with the loss of the player's carrier.
    const auto* const enemy_carrier = game().first<obj_AI_Carrier>();
    // Once the enemy carrier is gone or out of HP the battle is decided, and a late failure must
    // not sink the player's carriers too.
    if (Objective_Failure && enemy_carrier != nullptr && enemy_carrier->HP > 0) {
        for (obj_Carrier& carrier : game().all<obj_Carrier>()) {
            carrier.HP = 0;
        }
    }
}

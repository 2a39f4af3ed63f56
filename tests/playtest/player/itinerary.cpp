#include "playtest/player/itinerary.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/player_records.hpp"
#include "playtest/player/shopping.hpp"

namespace {

constexpr int tries_for_a_star = 2;
constexpr int most_replays_in_a_row = 25;

bool can_be_replayed(const Level_Record& level)
{
    return level.Level_State == LEVEL_COMPLETE && level.kind() != first_level;
}

/// The first level that is not won yet, or else the final one.
const Level_Record& next_mission(const Game& game)
{
    for (const Level_Record& level : game.all<Level_Record>()) {
        if (level.Level_State != LEVEL_COMPLETE && level.kind() != first_level) {
            return level;
        }
    }
    return *game.find_level(final_level);
}

} // namespace

Level_Kind Itinerary::next_level(const Game& game) const
{
    const Level_Record& mission = next_mission(game);
    if (replays_since_mission >= most_replays_in_a_row || mission.Level_State == LEVEL_COMPLETE) {
        return mission.kind();
    }
    // Each defeat in the mission makes the missing stars worth another try.
    for (const Level_Record& level : game.all<Level_Record>()) {
        if (can_be_replayed(level) && level.kind() < mission.kind() &&
            level.Objective_Complete < most_stars && tries_at(level) < tries_for_a_star + tries_at(mission)) {
            return level.kind();
        }
    }
    const obj_Player1& player = game.player1();
    const Level_Record* const quarry = best_for_scrap(game);
    const bool needs_scrap = player.Scrap < scrap_for_a_full_fleet(player);
    return needs_scrap && quarry != nullptr && quarry->kind() < mission.kind() ? quarry->kind()
                                                                               : mission.kind();
}

void Itinerary::note_start(const Game& game)
{
    const Level_Record& level = game.current_level();
    ++tries.at(scr_Levels_Array_Lookup(level.kind())).at(level.Objective_Complete);
    replays_since_mission = game.scr_Mission_True() ? 0 : replays_since_mission + 1;
}

int Itinerary::tries_at(const Level_Record& level) const
{
    return tries.at(scr_Levels_Array_Lookup(level.kind())).at(level.Objective_Complete);
}

/// A level with all its stars pays scrap for every win, the later the more.
const Level_Record* Itinerary::best_for_scrap(const Game& game) const
{
    const Level_Record* best = nullptr;
    for (const Level_Record& level : game.all<Level_Record>()) {
        if (can_be_replayed(level) && level.Objective_Complete == most_stars && level.kind() != final_level) {
            best = &level;
        }
    }
    return best;
}

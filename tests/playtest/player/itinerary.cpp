/*
 * Decides which level to play next from the state of the campaign and from counts of earlier tries
 * and defeats. Missing stars on earlier levels come first, then scrap for the fleet, then the next
 * mission, with a limit on replays in a row so that the campaign moves on. The counts are right
 * only if note_start is called once for each battle, before it changes the level's stars, and
 * note_result after it.
 */
#include "playtest/player/itinerary.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "playtest/player/shopping.hpp"

#include <algorithm>
#include <utility>

namespace {

constexpr int tries_for_a_star = 2;
constexpr int most_tries_for_a_star = 5;
constexpr int tries_for_experience_per_defeat = 6;
constexpr int experience_worth_the_trouble = 100;
constexpr int most_replays_in_a_row = 30;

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
    // If the mission is complete, next_mission has fallen back on the final level and there is
    // nothing left to prepare for.
    if (replays_since_mission >= most_replays_in_a_row || mission.Level_State == LEVEL_COMPLETE) {
        return mission.kind();
    }
    const Level_Record* least_tried = nullptr;
    for (const Level_Record& level : game.all<Level_Record>()) {
        // Tries are counted for the present number of stars, so a level that gains a star starts
        // again from zero. Among equals the first in order is taken.
        if (can_be_replayed(level) && level.kind() < mission.kind() &&
            level.Objective_Complete < most_stars && tries_at(level) < tries_allowed(level) &&
            (least_tried == nullptr || tries_at(level) < tries_at(*least_tried))) {
            least_tried = &level;
        }
    }
    const obj_Player1& player = game.player1();
    const Level_Record* const quarry = best_for_scrap(game);
    const bool needs_scrap = player.Scrap < scrap_for_a_full_fleet(player);
    const bool can_earn = needs_scrap && quarry != nullptr && quarry->kind() < mission.kind();
    // Stars come first, but must leave time to earn the next fleet.
    if (least_tried != nullptr && !(can_earn && replays_since_mission >= most_replays_in_a_row / 2)) {
        return least_tried->kind();
    }
    return can_earn ? quarry->kind() : mission.kind();
}

void Itinerary::note_start(const Game& game)
{
    const Level_Record& level = game.current_level();
    ++tries.at(scr_Levels_Array_Lookup(level.kind())).at(level.Objective_Complete);
    replays_since_mission = game.scr_Mission_True() ? 0 : replays_since_mission + 1;
    awaits_result = true;
}

void Itinerary::note_result(const Game& game, bool won)
{
    // The results stay up for several calls, and only the first one after a start may count.
    if (!std::exchange(awaits_result, false) || won) {
        return;
    }
    const Level_Record& level = game.current_level();
    if (game.scr_Mission_True()) {
        ++missions_lost;
    } else if (level.Objective_Complete == most_stars) {
        ++patrols_lost.at(scr_Levels_Array_Lookup(level.kind()));
    }
}

/// Each lost mission makes a missing star worth another try, and several if it brings the next rank nearer.
int Itinerary::tries_allowed(const Level_Record& level) const
{
    const bool pays_experience =
        level.game().info().Levels_Mission_Reward(level.kind()).first == Reward_Kind::EXP &&
        level.EXP >= experience_worth_the_trouble;
    // With no mission lost, a level that pays experience gets 2 + 6 = 8 tries and any other 2.
    // After three defeats it is 26 against 5, where the second kind stops growing.
    return pays_experience ? tries_for_a_star + tries_for_experience_per_defeat * (missions_lost + 1)
                           : std::min(tries_for_a_star + missions_lost, most_tries_for_a_star);
}

int Itinerary::tries_at(const Level_Record& level) const
{
    return tries.at(scr_Levels_Array_Lookup(level.kind())).at(level.Objective_Complete);
}

/// A level with all its stars pays scrap for every win, the later the more, but some are seldom won.
const Level_Record* Itinerary::best_for_scrap(const Game& game) const
{
    const Level_Record* best = nullptr;
    double best_yield = 0;
    for (const Level_Record& level : game.all<Level_Record>()) {
        if (!can_be_replayed(level) || level.Objective_Complete < most_stars || level.kind() == final_level) {
            continue;
        }
        // The added one avoids a division by zero and softens early defeats: 3 losses in 5 tries
        // make a share of 3 / 6, which halves the level's scrap.
        const double share_lost =
            patrols_lost.at(scr_Levels_Array_Lookup(level.kind())) / (tries_at(level) + 1.0);
        if (const double yield = level.Minimum_Scrap * (1 - share_lost); yield > best_yield) {
            best_yield = yield;
            best = &level;
        }
    }
    return best;
}

/*
 * Builds the plain data that the Mission Control card displays for the current level: title,
 * objective text, stars, readiness and rewards. The result is a snapshot, so it must be built
 * again when the level or the player's records change. Rewards and readiness are both filled in,
 * although the drawing code shows one or the other.
 */
#include "hub/mission_control/level_card.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/reward_icons.hpp"
#include "campaign/results/rewards.hpp"
#include "core/data/texts.hpp"
#include "core/game_info.hpp"
#include "hub/mission_control/readiness.hpp"

#include <algorithm>

namespace {

// Kinds other than oil, scrap and EXP carry no amount of their own and count as a single unit.
int amount_of(const Game& game, const Level_Record& level, Reward_Kind kind)
{
    switch (kind) {
    case Reward_Kind::Oil: return scr_Obj_Oil_Reward(level);
    case Reward_Kind::Scrap: return scr_Scrap_Nurf(game, scr_Obj_Scrap_Reward(level));
    case Reward_Kind::EXP: return scr_Obj_EXP_Reward(level);
    default: return 1;
    }
}

// The offer depends on the stars earned: scrap alone once all are won, both of the level's kinds
// when one is lacking, and the first kind alone before that.
std::vector<Level_Card::Reward> replay_rewards(const Game& game, const Level_Record& level)
{
    const auto reward = [&](Reward_Kind kind) {
        const Reward_Icon icon = scr_Which_Icon(kind);
        return Level_Card::Reward{amount_of(game, level, kind), &icon.sprite, icon.scale};
    };
    const Replay_Rewards& kinds = game.info().Levels_Mission_Reward(level.kind());
    switch (level.Objective_Complete) {
    case most_stars: return {reward(Reward_Kind::Scrap)};
    case most_stars - 1: return {reward(kinds.first), reward(kinds.second)};
    default: return {reward(kinds.first)};
    }
}

std::string title_of(const Level_Record& level)
{
    // A level without a star is still a battle; from the first star on it is headed as a simulator
    // run.
    const std::string header = level.Objective_Complete == 0 ? texts::battle_header : texts::simulator_header;
    return header + "  " + std::to_string(scr_World(level.kind())) + " - " + level.Mission_Name;
}

} // namespace

Level_Card card_of_current_level(const Game& game)
{
    const Level_Record& level = game.current_level();
    const int stars = level.Objective_Complete;
    const bool is_replay = !game.scr_Mission_True();
    // The first real mission is flown with aircraft alone, so nothing can be lacking.
    const double readiness =
        level.kind() == Level_Kind::obj_lvl_1_2 ? 100 : scr_Combat_Readiness_Calculate(game);
    // `stars + 1` is the next objective to win, which exists only while a star is lacking.
    // Readiness is capped, so a computed 137 is stored as 100 and the gauge gets at most 1.
    return {
        .title = title_of(level),
        .Description_Text =
            stars < most_stars ? level.Mission_Objective(stars + 1) : texts::all_simulator_missions_complete,
        .is_replay = is_replay,
        .shows_stars = is_replay && level.kind() != first_level,
        .Combat_Readiness = std::min(readiness, 100.0),
        .Star_Number = stars,
        .rewards = replay_rewards(game, level),
    };
}

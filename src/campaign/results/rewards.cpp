/*
 * Works out what a finished battle pays and fills a Match_Rewards with it, without paying anything
 * out. A first play goes through scr_Match_End_Mission_Initialize, a replay through
 * scr_Match_End_Objective_Initialize. Both cut won scrap with scr_Scrap_Nurf before
 * share_with_factory splits it, so the factory's share comes out of the reduced amount.
 * scr_Get_Gun adds salvaged guns to a Match_Rewards that already exists. The draws come from
 * game.random, so adding or reordering one changes the results of those after it.
 */
#include "campaign/results/rewards.hpp"

#include "ai/driver.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "hub/progress.hpp"

#include <cmath>

namespace {

constexpr double late_first_world_scrap = 0.6;
constexpr double consolation_spread = 0.25;
constexpr double starred_replay_scrap = 1.5;
constexpr int replay_oil_factor = 2;
constexpr std::size_t Dropped_Guns_Limit = 6;

/// Exact halves go away from zero.
int rounded(double amount)
{
    return static_cast<int>(std::lround(amount));
}

// The bound is strict: at 20 percent a draw of 19.9 succeeds and one of 20 fails.
bool rolls_under(Game& game, double percent)
{
    return game.random.real(0, 100) < percent;
}

/// The enemy's whole fleet and its carrier, and the player's own losses too.
int scrap_in_wrecks(const Game& game)
{
    // The carrier counts even when there is no AI. With enemy ships worth 50 in all and one lost
    // player ship worth 10, the sum is 75 + 50 + 10 = 135.
    double scrap = Carrier_Scrap_Value;
    if (const auto* const ai = game.first<AI>()) {
        for (const Roster_Row& row : ai->Enemy_Ships) {
            scrap += row.scrap_value;
        }
        for (const Roster_Row& row : ai->Player_Ships) {
            scrap += row.alive ? 0 : row.scrap_value;
        }
    }
    return rounded(scrap);
}

void share_with_factory(const Game& game, Match_Rewards& rewards)
{
    if (world_1_is_finished(game)) {
        // Only the share is rounded and the account keeps the difference, so the two parts still
        // add up: 113 splits into 57 and 56.
        rewards.Factory_Scrap = rounded(rewards.Match_End_Scrap * Scrap_Factory_Nurf);
        rewards.Match_End_Scrap -= rewards.Factory_Scrap;
    }
}

Kind scr_Consolation_Gun_Finder(Game& game)
{
    using enum Kind;
    switch (game.player2().World) {
    case 1: return obj_Deck_Gun;
    case 3: return game.random.choose({obj_Distance_Cannon, obj_AA_Gun});
    case 4:
        return game.info().Difficulty == DIFFICULTY_HARD
                   ? game.random.choose({obj_Distance_Cannon, obj_AA_Gun, obj_Rocket})
                   : game.random.choose({obj_SAM, obj_Distance_Cannon, obj_Rocket});
    default: return obj_AA_Gun;
    }
}

Kind scr_Simulator_Gun_Reward(Game& game, Level_Kind level)
{
    using enum Kind;
    // These comparisons need Level_Kind to be declared in campaign order.
    if (level < Level_Kind::obj_lvl_1_5) {
        return obj_AA_Gun;
    }
    if (level < Level_Kind::obj_lvl_3_5) {
        return game.random.choose({obj_AA_Gun, obj_Distance_Cannon});
    }
    return game.random.choose({obj_AA_Gun, obj_Distance_Cannon, obj_SAM});
}

} // namespace

Match_Rewards scr_Match_End_Mission_Initialize(Game& game, Side winner)
{
    const Level_Record& level = game.current_level();
    Match_Rewards rewards;
    if (winner == Side::Player1) {
        rewards.Match_End_Scrap = scr_Scrap_Nurf(game, scrap_in_wrecks(game));
        rewards.Match_End_Oil = level.Oil_Reward;
        rewards.Match_End_EXP = level.EXP;
        share_with_factory(game, rewards);
    } else if (game.player1().Scrap <= level.Minimum_Scrap) {
        // The cast drops the fraction: a minimum of 50 draws between 0 and 12.5 and adds at most
        // 12.
        const auto extra = static_cast<int>(game.random.real(0, level.Minimum_Scrap * consolation_spread));
        rewards.Consolation_Scrap = scr_Scrap_Nurf(game, level.Minimum_Scrap + extra);
        rewards.Consolation_Gun = scr_Consolation_Gun_Finder(game);
    }
    return rewards;
}

Match_Rewards scr_Match_End_Objective_Initialize(Game& game, Side winner)
{
    const Level_Record& level = game.current_level();
    Match_Rewards rewards;
    if (winner != Side::Player1 || level.Objective_Failure) {
        return rewards;
    }

    const Replay_Rewards& offered = game.info().Levels_Mission_Reward(level.kind());
    // Objective_Complete is read as the count before this win, so one short of most_stars means
    // that this replay brings the last star. Once the stars are complete, the reward is scrap
    // whatever the level offers.
    rewards.Mission_Reward1 = level.Objective_Complete < most_stars ? offered.first : Reward_Kind::Scrap;
    if (level.Objective_Complete == most_stars - 1) {
        rewards.Mission_Reward2 = offered.second;
        if (offered.second == Reward_Kind::Weapon) {
            rewards.power_up_prize = offered.weapon;
        }
        rewards.Consolation_Gun = scr_Simulator_Gun_Reward(game, level.kind());
    }

    if (rewards.Mission_Reward1 == Reward_Kind::Scrap) {
        // For 1-5 with a star still open and the first world won, 150 * 1.5 = 225 is halved to
        // 113, of which the factory takes 57.
        rewards.Match_End_Scrap = scr_Scrap_Nurf(game, scr_Obj_Scrap_Reward(level));
        share_with_factory(game, rewards);
    } else if (rewards.Mission_Reward1 == Reward_Kind::Oil) {
        rewards.Match_End_Oil = scr_Obj_Oil_Reward(level);
    } else {
        rewards.Match_End_EXP = scr_Obj_EXP_Reward(level);
    }
    return rewards;
}

bool scr_Get_Gun(Game& game, Match_Rewards& rewards, Kind gun)
{
    const bool wrecks_yield_guns =
        game.player2().World > 1 && !game.is_current_level(Level_Kind::obj_lvl_1_5);
    // The roll comes last, so a gun refused for another reason uses up no random number.
    if (!wrecks_yield_guns || gun == Kind::obj_Deck_Gun ||
        rewards.Dropped_Guns.size() >= Dropped_Guns_Limit ||
        !rolls_under(game, g_Gun_Drop_Chance(game.info().Difficulty))) {
        return false;
    }
    rewards.Dropped_Guns.push_back(gun);
    return true;
}

void roll_enemy_level_up(Game& game, Side winner)
{
    if (game.is_current_level(final_level)) {
        return;
    }
    obj_Player2& enemy = game.player2();
    if (winner == Side::Player2 && game.info().Difficulty == DIFFICULTY_EASY) {
        enemy.Need_Level_Up = false;
    } else if (enemy.World > 1) {
        // A forced upgrade is earned by the player's win alone, another one by an 80 percent roll
        // whoever won.
        const bool earned = game.current_level().Forced_Upgrade ? winner == Side::Player1
                                                                : rolls_under(game, Player2_Levelup_Chance);
        // A level-up that is already pending survives a failed roll.
        enemy.Need_Level_Up = enemy.Need_Level_Up || earned;
    }
}

int scr_Scrap_Nurf(const Game& game, int scrap)
{
    // Tested first, so replays of early levels are halved too once the world is won. Before that,
    // 100 scrap stays 100 up to 1-3 and becomes 60 on 1-4 and 1-5.
    if (world_1_is_finished(game)) {
        return rounded(scrap * Post_W1_Scrap_Boost);
    }
    if (game.info().g_Current_Level <= Level_Kind::obj_lvl_1_3) {
        return scrap;
    }
    return rounded(scrap * late_first_world_scrap);
}

int scr_Obj_Scrap_Reward(const Level_Record& level)
{
    return level.Objective_Complete < most_stars ? rounded(level.Minimum_Scrap * starred_replay_scrap)
                                                 : level.Minimum_Scrap;
}

int scr_Obj_Oil_Reward(const Level_Record& level)
{
    return level.Oil_Reward * replay_oil_factor;
}

int scr_Obj_EXP_Reward(const Level_Record& level)
{
    return rounded(level.EXP * Replay_Random_Min);
}

/*
 * Checks the sums behind the results without playing the battles out. One group of functions works
 * out a Match_Rewards for a mission or a replay, and scr_Save_Globals then books it to the player,
 * applying caps and promotions. The tests set up wrecks, stars or resources by hand, call these
 * steps directly and read the accounts. The enemy's World also matters here, as it governs
 * salvaged guns and the enemy's own upgrades.
 */
#include "ai/driver.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/commit.hpp"
#include "campaign/results/rewards.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "support/game_rig.hpp"

#include <gtest/gtest.h>

namespace {

using enum Kind;
using enum Level_Kind;

TEST(Rewards, AWonMissionPaysForItsWrecksLessAndLessAsTheCampaignGoesOn)
{
    // The wrecks and the carrier make 235 together. The first level pays all of it and the next
    // two pay 0.6, or 141. The last two give a quarter each to the account and the factory: 58.75,
    // rounded to 59.
    struct Payout {
        Level_Kind level;
        int scrap, factory, oil, EXP, science, enemy_world;
    };
    // The wrecks are worth 30 + 100 + 30, and the carrier 75.
    for (const Payout& due :
         {Payout{obj_lvl_1_2, 235, 0, 50, 50, 1, 1}, Payout{obj_lvl_1_4, 141, 0, 80, 70, 0, 1},
          Payout{obj_lvl_1_5, 141, 0, 120, 100, 1, 2}, Payout{obj_lvl_2_2, 59, 59, 100, 115, 0, 1},
          Payout{obj_lvl_3_6, 59, 59, 200, 220, 1, 4}}) {
        SCOPED_TRACE(scr_Levels_Array_Lookup(due.level));
        Game_Rig rig;
        rig.open_battle({.level = due.level});
        Game& game = rig.game();
        // The lists add up to 260 but only 160 of it is paid for, so just one of the two ships not
        // marked as dead counts.
        game.the<AI>().Enemy_Ships = {{.scrap_value = 30, .alive = false}, {.scrap_value = 100}};
        game.the<AI>().Player_Ships = {{.scrap_value = 30, .alive = false}, {.scrap_value = 100}};

        // The rewards are worked out in full before any of them is booked.
        scr_Save_Globals(game, Side::Player1, scr_Match_End_Mission_Initialize(game, Side::Player1));

        const obj_Player1& player = game.player1();
        EXPECT_EQ(player.Scrap, due.scrap);
        EXPECT_EQ(player.Scrap_Factory_Scrap, due.factory);
        EXPECT_EQ(player.Oil, due.oil);
        EXPECT_EQ(player.EXP, due.EXP);
        EXPECT_EQ(player.Science, due.science);
        // Gaining science is what makes the player due for a level-up.
        EXPECT_EQ(player.Need_Level_Up, due.science > 0);
        EXPECT_EQ(game.player2().World, due.enemy_world);
    }
}

TEST(Rewards, AReplayPaysItsLevelsKindOfRewardUntilAllStarsAreWon)
{
    Game_Rig rig;
    rig.open_map({.level = obj_lvl_3_1});
    Game& game = rig.game();
    struct Payout {
        Level_Kind level;
        int scrap, oil, EXP, scrap_with_all_stars;
    };
    // Scrap is given as the account's and the factory's share together.
    for (const Payout& due :
         {Payout{obj_lvl_1_2, 38, 100, 60, 25}, Payout{obj_lvl_1_3, 75, 180, 72, 50},
          Payout{obj_lvl_1_4, 75, 160, 84, 50}, Payout{obj_lvl_2_2, 113, 200, 138, 75},
          Payout{obj_lvl_2_3, 113, 220, 150, 75}, Payout{obj_lvl_2_4, 263, 240, 240, 175},
          Payout{obj_lvl_2_5, 375, 300, 276, 250}, Payout{obj_lvl_3_1, 225, 280, 192, 150}}) {
        SCOPED_TRACE(scr_Levels_Array_Lookup(due.level));
        // The level is switched on the open map without a battle, so the stars and the reward
        // calls below apply to this case.
        game.info().g_Current_Level = due.level;
        const Reward_Kind kind = game.info().Levels_Mission_Reward(due.level).first;
        for (const int stars : {1, 2, 3}) {
            game.current_level().set_stars(stars);
            const Match_Rewards paid = scr_Match_End_Objective_Initialize(game, Side::Player1);
            // Expected amount for one kind of resource: a level pays only its own kind, and
            // nothing through this path once all three stars are won.
            const auto if_it_pays = [&](Reward_Kind wanted, int amount) {
                return stars < 3 && kind == wanted ? amount : 0;
            };
            // With three stars each level listed pays scrap, whatever its kind, at two thirds of
            // the full sum. For obj_lvl_1_2 that is 25, as 25 times 1.5 is 37.5, listed as 38.
            EXPECT_EQ(paid.Match_End_Scrap + paid.Factory_Scrap,
                      stars == 3 ? due.scrap_with_all_stars : if_it_pays(Reward_Kind::Scrap, due.scrap));
            EXPECT_EQ(paid.Match_End_Oil, if_it_pays(Reward_Kind::Oil, due.oil));
            EXPECT_EQ(paid.Match_End_EXP, if_it_pays(Reward_Kind::EXP, due.EXP));
            // The extra prize and the gun belong to the replay that can win the last star, so they
            // appear at two stars only.
            EXPECT_EQ(paid.Mission_Reward2.has_value(), stars == 2);
            EXPECT_EQ(paid.Consolation_Gun.has_value(), stars == 2);
        }
    }
}

TEST(Rewards, TheCommitCapsResourcesAndReturnsUnspentPowerUps)
{
    Game_Rig rig;
    rig.open_map();
    obj_Player1& player = rig.game().player1();
    // Adding 50 would give 10040, so all three must stop at the cap of 9999.
    player.Scrap = player.Oil = player.EXP = 9990;
    // Still in its slot when the battle ends; the commit has to move it back to the inventory and
    // empty the slot.
    player.Weapon2 = WEAPON_MOAB;

    scr_Save_Globals(rig.game(), Side::Player1,
                     {.Match_End_Scrap = 50, .Match_End_Oil = 50, .Match_End_EXP = 50});

    EXPECT_EQ(std::tuple(player.Scrap, player.Oil, player.EXP), std::tuple(9999, 9999, 9999));
    EXPECT_EQ(player.Command_Level, 4);
    EXPECT_EQ(player.Weapon_Inventory[WEAPON_MOAB], 1);
    EXPECT_FALSE(player.Weapon2);
}

TEST(Rewards, WrecksYieldAtMostSixGunsNoDeckGunsAndNoneInTheFirstWorld)
{
    Game_Rig rig;
    rig.open_map({.level = obj_lvl_2_2});
    // Each call starts with empty rewards, so the guns of one world or kind do not use up the
    // limit for the next.
    const auto salvaged = [&](int world, Kind gun) {
        rig.game().player2().World = world;
        Match_Rewards rewards;
        // Far more wrecks than the limit of six, so a drop that depends on luck has ample room to
        // reach it.
        for (int wreck = 0; wreck < 200; ++wreck) {
            scr_Get_Gun(rig.game(), rewards, gun);
        }
        return rewards.Dropped_Guns.size();
    };
    EXPECT_EQ(salvaged(1, obj_AA_Gun), 0U);
    EXPECT_EQ(salvaged(2, obj_Deck_Gun), 0U);
    EXPECT_EQ(salvaged(2, obj_AA_Gun), 6U);
}

TEST(Rewards, TheEnemyEarnsAForcedUpgradeByLosingAndForfeitsAnyByWinningOnEasy)
{
    Game_Rig rig;
    rig.open_map({.level = obj_lvl_2_2});
    obj_Player2& enemy = rig.game().player2();
    roll_enemy_level_up(rig.game(), Side::Player1);
    EXPECT_FALSE(enemy.Need_Level_Up) << "it does not grow in its first world";

    enemy.World = 2;
    roll_enemy_level_up(rig.game(), Side::Player1);
    EXPECT_TRUE(enemy.Need_Level_Up);
    // The side passed is the winner. The enemy's victory here takes away the upgrade it earned by
    // the defeat before.
    roll_enemy_level_up(rig.game(), Side::Player2);
    EXPECT_FALSE(enemy.Need_Level_Up);
}

} // namespace

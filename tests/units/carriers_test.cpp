/*
 * Runs whole battles on a Game_Rig and checks what the two carriers do in them: their strength,
 * their stock of returned points, their sinking, and their marker as a tap target. A test opens a
 * battle, writes straight into fields such as HP or Ready, and steps the rig so that the game's
 * own code reacts before the results are read. Tests that need the carrier in place go through one
 * helper, because a battle otherwise opens with it under way.
 */
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/level_record.hpp"
#include "core/player_records.hpp"
#include "support/game_rig.hpp"
#include "units/aircraft/helicopter.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/target_markers.hpp"

#include <gtest/gtest.h>

namespace {

/// A replay starts by itself, while the carrier is still sailing in.
void open_with_carrier_on_station(Game_Rig& rig, int stars)
{
    rig.open_battle({.stars = stars});
    auto& carrier = rig.game().the<obj_Carrier>();
    // Putting the carrier on its goal ends the sail-in at once, and the steps that follow let the
    // game take note of it.
    carrier.set_position(carrier.Start_Goal);
    rig.step(2);
}

TEST(Carriers, OnlyTheEnemysHitPointsFollowLevelAndTechnology)
{
    struct Case {
        Level_Kind level;
        int tech_level;
        double enemy_hit_points;
        int helicopters = 0;
    };
    for (const Case& battle : std::initializer_list<Case>{{Level_Kind::obj_lvl_1_1, 3, 100},
                                                          {Level_Kind::obj_lvl_1_2, 0, 149.4, 3},
                                                          {Level_Kind::obj_lvl_1_4, 0, 249},
                                                          {Level_Kind::obj_lvl_4_5, 2, 2100}}) {
        SCOPED_TRACE(scr_Levels_Array_Lookup(battle.level));
        Game_Rig rig;
        // The technology levels go in through the prepare hook because the totals below are read
        // with no step in between.
        rig.open_battle({.level = battle.level, .prepare = [&](Game& game) {
                             game.player1().My_Tech_Tree[Kind::obj_Carrier].level = battle.tech_level;
                             game.player2().My_Tech_Tree[Kind::obj_Carrier].level = battle.tech_level;
                         }});
        EXPECT_DOUBLE_EQ(rig.game().the<obj_AI_Carrier>().HP_Total, battle.enemy_hit_points);
        EXPECT_EQ(rig.game().the<obj_Carrier>().HP_Total, 400);
        // Technology still counts for the player in Turn_Ready: level 3 gives 6 and level 0 gives
        // 3, while the hit points stay at 400.
        EXPECT_EQ(rig.game().the<obj_Carrier>().Turn_Ready, 3 + battle.tech_level);
        EXPECT_EQ(rig.game().count<obj_Helicopter>(), battle.helicopters);
    }
}

TEST(Carriers, ReturnedPointsArriveOneByOneAndParkOnDeck)
{
    Game_Rig rig;
    rig.open_battle();
    auto& carrier = rig.game().the<obj_Carrier>();
    // The odd half shows that whole points are added without rounding: 30 steps bring 0.5 to 30.5.
    // After two steps 2.5 points show as 3 fighters, and at 30.5 the deck shows 20, so the count
    // drawn does not follow the stock all the way.
    carrier.Ready = 0.5;
    carrier.New_Ready = 30;
    rig.step(2);
    EXPECT_EQ(rig.canvas.count(spr_Fighter), 3);
    rig.step(28);
    EXPECT_EQ(carrier.Ready, 30.5);
    EXPECT_EQ(rig.canvas.count(spr_Fighter), 20);
}

TEST(Carriers, SinkingEndsTheBattleOnceAndFailsOnlyAReplay)
{
    for (const int stars : {0, 1}) {
        Game_Rig rig;
        open_with_carrier_on_station(rig, stars);
        auto& carrier = rig.game().the<obj_Carrier>();
        carrier.HP = 0;
        rig.step();
        EXPECT_FALSE(carrier.Self_Target_Instance);
        EXPECT_EQ(rig.game().current_level().Objective_Failure, stars > 0);

        // The second sinking comes after the first has been handled, so a second cameraman would
        // show that the end of the battle had been started twice.
        rig.game().the<obj_AI_Carrier>().HP = 0;
        rig.step();
        EXPECT_LE(rig.game().count<obj_Battle_End_Cameraman>(), 1);
        EXPECT_TRUE(carrier.End_Game);
    }
}

TEST(Carriers, DamageSpoilsTheObjectiveOnlyInTheLivePhase)
{
    Game_Rig rig;
    open_with_carrier_on_station(rig, 1);
    Level_Record& level = rig.game().current_level();
    level.Current_Objective = OBJECTIVE_NO_CARRIER_DAMAGE;
    // The order matters. The carrier loses 10 in both passes, and the count must go from 0 to 1,
    // so the tactical loss may not be charged late.
    for (const Battle_Phase phase : {Battle_Phase::Tactical, Battle_Phase::Live}) {
        rig.game().battle().Battle_Mode = phase;
        rig.game().the<obj_Carrier>().HP -= 10;
        rig.step();
        EXPECT_EQ(level.Current_Objective_N, phase == Battle_Phase::Live ? 1 : 0);
    }
}

TEST(Carriers, ATapNamesThePrimaryTargetOnlyInTheLivePhase)
{
    Game_Rig rig;
    rig.open_battle();
    const auto& enemy = rig.game().the<obj_AI_Carrier>();
    auto& turns = rig.game().the<obj_Turn_Controller>();
    rig.tap(rig.over(enemy.position()));
    EXPECT_TRUE(turns.Primary_Target.is(enemy.Self_Target_Instance.get()));

    rig.wait_for(Battle_Phase::Tactical);
    // The first tap left a target here, so it is cleared to let the next check see the second tap
    // alone.
    turns.Primary_Target = {};
    rig.tap(rig.over(enemy.position()));
    EXPECT_FALSE(turns.Primary_Target);
    EXPECT_EQ(enemy.Self_Target_Instance->y, enemy.y + 50);
}

} // namespace

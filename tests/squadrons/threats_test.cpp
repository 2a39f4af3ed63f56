/*
 * Checks two passes that mark units in danger, calling them directly on boards set up by hand. One
 * counts the guns that bear on each ship and sounds an alarm for the carrier, and the other
 * numbers the targets of a bomber run. Both are run twice over, to show that a repeated pass adds
 * no sound.
 */
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "core/game_controller.hpp"
#include "squadrons/hud/threats.hpp"
#include "support/game_rig.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"
#include "units/spawn.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Threats, CountOpposingGunsAndSoundTheAlarmOnce)
{
    Game_Rig rig;
    rig.open_battle();
    Game& game = rig.game();
    const obj_Ships& ours = spawn_ship(game, Kind::obj_Destroyer, center_of({6, 6}));
    spawn_ship(game, Kind::obj_Destroyer, center_of({6, 7}));
    obj_Ships& cruiser = spawn_ship(game, Kind::obj_Cruiser, center_of({6, 5}));
    const obj_Ships& sub = spawn_ship(game, Kind::obj_Sub, center_of({5, 5}));
    game.battle().Battle_Mode = Battle_Phase::Tactical;
    rig.step(2);

    scr_Tactical_Target_Reset(game);
    EXPECT_EQ(ours.Under_Fire, 2);
    EXPECT_EQ(cruiser.Under_Fire, 1);
    EXPECT_EQ(sub.Under_Fire, 0);
    // Ships under fire are not enough for the alarm. It sounds after the cruiser has moved to
    // where the carrier is marked.
    EXPECT_FALSE(rig.played(snd_Alarm));

    cruiser.set_position(center_of({5, 9}));
    rig.step();
    scr_Tactical_Target_Reset(game);
    // The second pass finds the carrier marked already, and must leave the alarm at one.
    scr_Tactical_Target_Reset(game);
    EXPECT_TRUE(game.the<obj_Carrier>().mark.Tactical_Target_On);
    EXPECT_EQ(rig.audio.times_played(snd_Alarm), 1);
}

TEST(Threats, ABomberRunNumbersEachEnemyOnceAndNeverASubmarine)
{
    Game_Rig rig;
    rig.open_battle();
    Game& game = rig.game();
    Target_Mark& carrier = game.the<obj_AI_Carrier>().mark;
    Target_Mark& destroyer = game.the<obj_Ships>().mark;
    Target_Mark& sub = spawn_ship(game, Kind::obj_Sub, center_of({5, 5})).mark;
    carrier.Squad_Target = destroyer.Squad_Target = sub.Squad_Target = true;

    game.controller().g_Sound_On = true;
    // Both passes share this counter, so a target numbered again in the second would end up with a
    // figure above 2.
    int next_number = 1;
    scr_Squad_Target_Step(game, next_number);
    scr_Squad_Target_Step(game, next_number);
    EXPECT_EQ(destroyer.Squad_Target_Number, 1);
    EXPECT_EQ(carrier.Squad_Target_Number, 2);
    EXPECT_FALSE(sub.Squad_Target_Number);
    // One sound for the destroyer and one for the carrier. The submarine gets neither number nor
    // sound, and the second pass is silent.
    EXPECT_EQ(rig.audio.times_played(snd_Target_Aquired), 2);
}

} // namespace

/*
 * Plays battles to a decided end, turns the pages of the results and leaves for the hub, checking
 * what is shown, what is paid and when. decide_battle names the winner, press_results_ok turns a
 * page, and leave_results goes on to the next screen. A reward is only displayed at first and
 * reaches the player's account on leaving, so the tests look at the account at different points of
 * that path. The last test compares the hub after a battle with one reached straight from the map,
 * to find anything that outlived the battle.
 */
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "hub/arms_race/arms_race.hpp"
#include "hub/saves/campaign_save.hpp"
#include "support/battle_touches.hpp"
#include "support/hub_touches.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using enum Kind;
using enum Level_Kind;

// The player's only ship where a test uses it: a win must hand it back with the same guns in the
// same quadrant, and a defeat must take it away.
const Fleet_Entry cruiser{.kind = obj_Cruiser, .quad = {1, 9}, .guns = {obj_Deck_Gun, obj_AA_Gun}};

// A star count above zero makes the battle a replay, which is judged by an objective and paid by
// other rules than the mission.
void open_replay(Game_Rig& rig, int stars)
{
    rig.open_battle({.level = obj_lvl_1_4, .stars = stars});
}

TEST(Results, AWonMissionParadesItsWrecksCountsWhatItPaysAndPaysOnLeaving)
{
    Game_Rig rig;
    rig.open_battle({.level = obj_lvl_1_4, .fleet = {cruiser}});
    Game& game = rig.game();
    decide_battle(rig, Side::Player1);
    rig.step(40);
    EXPECT_TRUE(rig.shows(spr_Victory_Banner));
    EXPECT_EQ(game.count<obj_Match_Ender_Ship>(), 3) << "two destroyers and the carrier";

    press_results_ok(rig);
    rig.step(100);
    EXPECT_FALSE(game.any<obj_Match_Ender_Ship>() || game.any<obj_Scrap_Salvage>());
    // The payout tests turn wrecks worth 235 into 141 scrap on this level, a rate of 0.6. At that
    // rate, 81 scrap stands for wrecks worth 135.
    for (const char* const text : {"+81", "+80", "+70", "NO GUNS SALVAGED", "Command Level 0"}) {
        EXPECT_TRUE(rig.shows(text)) << text;
    }
    const obj_Player1& player = game.player1();
    // The page already shows +81, yet the account must stay untouched until the results are left.
    EXPECT_EQ(player.Scrap, 0);

    leave_results(rig);
    EXPECT_TRUE(game.any<obj_Arms_Race>());
    EXPECT_EQ(std::tuple(player.Scrap, player.Oil, player.EXP), std::tuple(81, 80, 70));
    EXPECT_EQ(player.Battles_Won, 1);
    EXPECT_EQ(game.current_level().Level_State, LEVEL_COMPLETE);
    // Winning the mission itself earns the first star.
    EXPECT_EQ(game.current_level().Objective_Complete, 1);
    ASSERT_EQ(player.Ships.size(), 1U);
    EXPECT_EQ(player.Ships[0].guns, cruiser.guns);
    EXPECT_EQ(player.Ships[0].quad, cruiser.quad);
}

TEST(Results, TheParadeShowsTheBaseThatWasFought)
{
    // Both levels are fought against a base, so its sprite has to take the place of the enemy
    // carrier in the parade.
    for (const auto& [level, base] :
         {std::pair(obj_lvl_1_3, &spr_Airport_Small), std::pair(obj_lvl_4_1, &spr_Oil_Rig)}) {
        Game_Rig rig;
        rig.open_battle({.level = level});
        decide_battle(rig, Side::Player1);
        rig.step(200);
        EXPECT_TRUE(rig.shows(*base));
        EXPECT_FALSE(rig.shows(spr_Enemy_Carrier));
    }
}

TEST(Results, ALostMissionConsolesOnlyAPoorPlayerAndNeverPromotes)
{
    // The two amounts sit on either side of the limit: 100 scrap still counts as poor, 101 does
    // not.
    for (const int scrap : {100, 101}) {
        SCOPED_TRACE(scrap);
        const bool poor = scrap == 100;
        Game_Rig rig;
        rig.open_battle({.level = obj_lvl_1_4, .fleet = {cruiser}});
        obj_Player1& player = rig.game().player1();
        player.Scrap = scrap;
        // One point short of the first promotion, which comes at 300, so a defeat that paid even a
        // single EXP would show up in the rank.
        player.EXP = 299;
        const int deck_guns = player.Gun_Inventory[obj_Deck_Gun];
        const obj_Match_Ender& results = decide_battle(rig, Side::Player2);
        EXPECT_TRUE(rig.shows("The battle was lost."));

        press_results_ok(rig);
        // Without a consolation there is nothing more to show, so the first OK already closes the
        // results. A poor player gets to see the gift first.
        EXPECT_EQ(results.Disappearing, !poor);
        leave_results(rig);

        // The consolation is a range, not a fixed sum: a player with 100 scrap ends with 160 to
        // 174. For the other player both bounds are zero, which pins the scrap to no change at
        // all.
        EXPECT_GE(player.Scrap - scrap, poor ? 60 : 0);
        EXPECT_LE(player.Scrap - scrap, poor ? 74 : 0);
        EXPECT_EQ(player.Gun_Inventory[obj_Deck_Gun] - deck_guns, poor ? 1 : 0);
        EXPECT_EQ(std::tuple(player.Oil, player.EXP, player.Command_Level), std::tuple(0, 299, 0));
        EXPECT_TRUE(player.Ships.empty());
        EXPECT_EQ(rig.game().player2().Battles_Won, 1);
        // The level stays open, so the mission can be tried again.
        EXPECT_EQ(rig.game().current_level().Level_State, LEVEL_UNLOCKED);
    }
}

TEST(Results, AReplayThatMeetsItsLastObjectiveEarnsTheStarAGunAndAPrize)
{
    Game_Rig rig;
    open_replay(rig, 2);
    Game& game = rig.game();
    const obj_Player1& player = game.player1();
    // Copied before the battle is decided, so the check at the end compares against what was on
    // offer and not against whatever the level holds after paying.
    const Replay_Rewards offered = game.info().Levels_Mission_Reward(obj_lvl_1_4);
    const int guns = player.Gun_Inventory[obj_AA_Gun];
    // Replaces the objective that two stars brought in, and has to happen before the battle is
    // decided.
    game.current_level().Current_Objective = OBJECTIVE_MAX_LOSSES;
    EXPECT_EQ(decide_battle(rig, Side::Player1).Mode, Results_Page::Rewards);
    EXPECT_TRUE(rig.shows(spr_Victory_Banner));

    // What goes on under the results takes back nothing that they have shown.
    game.current_level().scr_Objective_Lost();
    leave_results(rig);

    EXPECT_EQ(game.current_level().Objective_Complete, 3);
    EXPECT_GT(player.Scrap + player.Oil + player.EXP, 0);
    EXPECT_EQ(player.Gun_Inventory[obj_AA_Gun], guns + 1);
    // The second reward is either a power-up or science, and the kind on offer selects which store
    // must have risen from zero to one.
    EXPECT_EQ(offered.second == Reward_Kind::Weapon ? player.Weapon_Inventory[offered.weapon.value()]
                                                    : player.Science,
              1);
    // Replays do not add to the battles won, unlike the mission in the first test.
    EXPECT_EQ(player.Battles_Won, 0);
}

TEST(Results, AFailedReplayPaysNothingAndCanBeTriedAgain)
{
    Game_Rig rig;
    open_replay(rig, 1);
    Level_Record& level = rig.game().current_level();
    // The failure is recorded before the defeat, so the results can name the missed objective as
    // the reason.
    level.scr_Objective_Lost();
    decide_battle(rig, Side::Player2);
    EXPECT_TRUE(rig.shows("You failed to achieve the objective"));
    EXPECT_TRUE(rig.shows(spr_Defeat_Banner));

    leave_results(rig);
    const obj_Player1& player = rig.game().player1();
    EXPECT_EQ(player.Scrap + player.Oil + player.EXP, 0);
    EXPECT_EQ(level.Objective_Complete, 1);
    // Leaving clears the failure but keeps the star already won; a flag left standing would spoil
    // the next attempt.
    EXPECT_FALSE(level.Objective_Failure);
}

TEST(Results, ReachingAThresholdExactlyPromotes)
{
    // The win pays 70 EXP, so 229 ends at 299 and stays below the threshold, while 230 lands
    // exactly on 300 and is promoted.
    for (const int EXP : {229, 230}) {
        SCOPED_TRACE(EXP);
        const bool promoted = EXP == 230;
        Game_Rig rig;
        rig.open_battle({.level = obj_lvl_1_4});
        rig.game().player1().EXP = EXP;
        decide_battle(rig, Side::Player1);
        press_results_ok(rig);
        // Gives the page time to count up the EXP before the promotion can appear.
        rig.step(155);
        EXPECT_EQ(rig.shows("PROMOTION"), promoted);

        press_results_ok(rig);
        EXPECT_EQ(rig.shows("COMMANDER") && rig.shows("ANTI AIR GUN"), promoted);
        leave_results(rig);
        EXPECT_EQ(rig.game().player1().Command_Level, promoted ? 1 : 0);
        EXPECT_EQ(rig.game().player1().EXP, EXP + 70);
    }
}

TEST(Results, TheTutorialPaysNothingAndLeadsToMissionControl)
{
    Game_Rig rig;
    rig.new_game();
    // Hints and messages are marked as already sent, since one that opened would hold up the wait
    // for the squadron phase.
    rig.game().info().Popup_Sent.fill(true);
    rig.game().info().Message_Sent.fill(true);
    rig.wait_for(Battle_Phase::Squadron);
    decide_battle(rig, Side::Player1);
    leave_results(rig);

    EXPECT_EQ(rig.game().mode(), Screen_Mode::Mission_Control);
    EXPECT_FALSE(rig.game().controller().g_Tutorial_On);
    EXPECT_EQ(rig.game().player1().Scrap + rig.game().player1().EXP, 0);
}

TEST(Results, TheFinalWinIsCommittedOnceAfterTheClosingMessage)
{
    Game_Rig rig;
    rig.open_battle({.level = obj_lvl_4_5});
    Game& game = rig.game();
    // The closing message has to count as unsent, or it would not appear and hold back the
    // payment.
    game.info().Message_Sent[closing_message] = false;
    decide_battle(rig, Side::Player1);
    press_results_ok(rig);
    press_results_ok(rig);
    rig.step(10);
    // Two presses on OK are not enough: nothing is paid while the message is still unread.
    EXPECT_EQ(game.player1().Oil, 0);

    read_message(rig);
    rig.wait_for([&] { return game.in_room(rm_Win_Screen); }, "the win screen");
    // An exact amount, so a second commit of the same win would be noticed as too much oil.
    EXPECT_EQ(game.player1().Oil, 500);
    EXPECT_EQ(game.player1().Command_Level, 1);
    EXPECT_TRUE(has_won_campaign(rig.save_folder));

    // Starting the game afresh and loading proves that the win reached the save and not just
    // memory.
    rig.relaunch();
    rig.load_game();
    EXPECT_EQ(rig.game().find_level(obj_lvl_4_5)->Level_State, LEVEL_COMPLETE);
}

// Collects the dynamic type name of each live instance. A multiset keeps duplicates, so a second
// instance of a kind that may exist once still counts as left over.
std::multiset<std::string> kinds_of_all_instances(const Game& game)
{
    std::multiset<std::string> kinds;
    for (const Object& instance : game.all<Object>()) {
        kinds.insert(typeid(instance).name());
    }
    return kinds;
}

TEST(Results, NothingOfABattleRemainsOnceItHasBeenLeft)
{
    // The yardstick: the same screen on the same level, reached without any battle.
    Game_Rig from_the_map;
    open_arms_race(from_the_map, {.level = obj_lvl_2_1});
    from_the_map.step(30);

    for (const Side winner : {Side::Player1, Side::Player2}) {
        Game_Rig rig;
        // A ship, a power-up and a squadron in flight fill the battle with things that have to be
        // cleared away.
        rig.open_battle({.level = obj_lvl_2_1, .fleet = {cruiser}, .prepare = [](Game& game) {
                             game.player1().scr_Add_Weapon(WEAPON_MOAB);
                         }});
        launch_squadron(rig, 3, 0, {{375, 700}, {375, 400}});
        rig.step(150);
        decide_battle(rig, winner);
        leave_results(rig);
        rig.step(30);

        std::vector<std::string> left_over;
        // Works on the sorted order that a multiset iterates in. The difference runs one way: it
        // reports what the battle left behind, not what the yardstick has in addition.
        std::ranges::set_difference(kinds_of_all_instances(rig.game()),
                                    kinds_of_all_instances(from_the_map.game()),
                                    std::back_inserter(left_over));
        EXPECT_EQ(left_over, std::vector<std::string>{});
        const Battle& battle = rig.game().battle();
        // These effects sit in containers of the battle itself, so they are counted apart from the
        // instances.
        EXPECT_EQ(battle.Ripples.size() + battle.Sparkles.size() + battle.Smoke_Trails.size(), 0U);
        for (const Recording_Audio::Playing& voice : rig.audio.playing) {
            // A sound that plays once ends by itself, but a loop would go on for good, so the menu
            // song is the only loop allowed.
            EXPECT_TRUE(!voice.playback.loop || voice.sound == &snd_Menu2) << voice.sound->name;
        }
    }
}

} // namespace

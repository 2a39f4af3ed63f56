/*
 * Drives the campaign chart by taps and frame steps and checks which level is selected, what the
 * card shows and which room or screen follows. The fixture opens a planned map and looks up the
 * chart's object and level records in the running game. Timing is part of what is tested: open()
 * waits until input counts, while tests about early taps use rig.open_map or tap as soon as the
 * chart exists.
 */
#include "hub/mission_control/mission_control.hpp"

#include "campaign/incoming_message.hpp"
#include "campaign/level_record.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "support/game_rig.hpp"

#include <gtest/gtest.h>

namespace {

using enum Level_Kind;

class Mission_Control : public testing::Test {
protected:
    Game_Rig rig;

    // Looked up anew on each call, because the object goes away with the chart and another one
    // appears on return; a kept reference would dangle.
    obj_MC_UI& hub() { return rig.game().the<obj_MC_UI>(); }
    // Dereferences the result unchecked, so the kind must be one that find_level knows.
    Level_Record& level(Level_Kind kind) { return *rig.game().find_level(kind); }
    Level_Kind current() { return rig.game().info().g_Current_Level; }
    void tap_marker(Level_Kind kind) { rig.tap(rig.over(level(kind).position())); }

    /// Waits until START may be pressed and the view has arrived.
    void open(const Battle_Plan& plan)
    {
        rig.open_map(plan);
        rig.step(70);
    }
};

TEST_F(Mission_Control, TheFirstChartOpensLevelTwoWhichWaitsForItsMessage)
{
    rig.load_game();
    rig.step(5);
    EXPECT_EQ(level(obj_lvl_1_1).Level_State, LEVEL_COMPLETE);
    EXPECT_EQ(level(obj_lvl_1_3).Level_State, LEVEL_LOCKED);
    EXPECT_EQ(current(), obj_lvl_1_2);
    EXPECT_EQ(hub().card.Combat_Readiness, 100);
    EXPECT_TRUE(rig.game().view.contains(level(obj_lvl_1_1).position()));

    rig.step(40);
    EXPECT_TRUE(rig.shows("INCOMING MESSAGE"));
    // START must not enter the level while the message is waiting: the room stays the same and the
    // message is selected.
    rig.tap(hub().Start_Button_ID->tap_point());
    rig.step(15);
    EXPECT_TRUE(rig.game().in_room(rm_Main_Map));
    EXPECT_TRUE(scr_Incoming_Message_Selected(rig.game()));
}

TEST_F(Mission_Control, MarkersAndArrowsReachOpenLevelsOnly)
{
    open({.level = obj_lvl_1_3});
    // Level 1-4 is still locked, so neither its marker nor the right arrow may move the selection
    // off 1-3.
    tap_marker(obj_lvl_1_4);
    rig.tap(hub().Right_Button_ID->tap_point());
    EXPECT_EQ(current(), obj_lvl_1_3);
    EXPECT_TRUE(rig.shows("BATTLE   1 - 3"));

    tap_marker(obj_lvl_1_2);
    EXPECT_TRUE(rig.shows("SIMULATOR   1 - 2"));
    EXPECT_TRUE(rig.shows("Complete in 2 rounds"));

    // Level 1-1 is the first, so the left arrow locks there; START locks as well.
    rig.tap(hub().Left_Button_ID->tap_point());
    EXPECT_EQ(current(), obj_lvl_1_1);
    EXPECT_TRUE(hub().Start_Button_ID->Locked);
    EXPECT_TRUE(hub().Left_Button_ID->Locked);
    EXPECT_TRUE(rig.shows("COMBAT READINESS"));
}

TEST_F(Mission_Control, AnArrowPressedAsTheChartAppearsOpensNoLockedLevel)
{
    open({.level = obj_lvl_1_4});
    rig.tap({x_GUI_Half, y_GUI_End - 10});
    rig.wait_for([this] { return !rig.game().any<obj_MC_UI>(); }, "the Arms Race");
    rig.game().controller().change_mode(Screen_Mode::Mission_Control);
    rig.wait_for([this] { return rig.game().any<obj_MC_UI>(); }, "the chart");
    // Tapped as soon as the new chart exists, with no steps to settle, when the arrow's lock may
    // not have been worked out yet. Level 1-5 is locked and must stay out of reach.
    rig.tap(hub().Right_Button_ID->tap_point());
    EXPECT_EQ(current(), obj_lvl_1_4);
}

TEST_F(Mission_Control, AWinOpensTheNextLevelWhateverMarkerWasTouchedLast)
{
    open({.level = obj_lvl_1_3});
    tap_marker(obj_lvl_1_3);
    // Stands in for a won battle; the chart has to notice the change within the next steps.
    level(obj_lvl_1_3).Level_State = LEVEL_COMPLETE;
    rig.step(3);
    EXPECT_EQ(current(), obj_lvl_1_4);
    EXPECT_EQ(level(obj_lvl_1_5).Level_State, LEVEL_LOCKED);
    EXPECT_TRUE(level(obj_lvl_1_4).Animate_Unlock);
    // Touching another marker ends the unlock animation.
    tap_marker(obj_lvl_1_3);
    EXPECT_FALSE(level(obj_lvl_1_4).Animate_Unlock);
}

TEST_F(Mission_Control, StartEntersTheLevelThatWasOnTheCard)
{
    // The fixture's open() would wait out the deaf period that the first tap is meant to hit.
    rig.open_map({.level = obj_lvl_1_3});
    rig.tap(hub().Start_Button_ID->tap_point());
    rig.step(40);
    ASSERT_TRUE(rig.game().in_room(rm_Main_Map)) << "START is deaf at first";

    rig.tap(hub().Start_Button_ID->tap_point());
    // Once START has been accepted, neither a marker nor the bar may change where the player is
    // going.
    tap_marker(obj_lvl_1_1);
    rig.tap(obj_MC_UI::arms_race_bar);
    rig.step(15);
    EXPECT_TRUE(rig.game().in_room(rm_lvl_1_3));
    EXPECT_EQ(rig.game().mode(), Screen_Mode::Setup);
}

TEST_F(Mission_Control, TheArmsRaceOpensOnceLevelTwoIsWonAndNoMessageIsDue)
{
    // Taps the bar and reports whether the Arms Race came up within 12 steps.
    const auto leads_to_arms_race = [this] {
        rig.tap(obj_MC_UI::arms_race_bar);
        rig.step(12);
        return rig.game().mode() == Screen_Mode::Arms_Race;
    };
    open({.level = obj_lvl_1_2});
    EXPECT_FALSE(leads_to_arms_race());

    rig.relaunch();
    // Here the first tap follows the opening directly and must fail; after thirty more steps the
    // same tap works.
    rig.open_map({.level = obj_lvl_3_4});
    EXPECT_FALSE(leads_to_arms_race());
    rig.step(30);
    EXPECT_TRUE(leads_to_arms_race());
}

TEST_F(Mission_Control, ReadinessWeighsScrapFleetAndTheArmsRace)
{
    open({.level = obj_lvl_2_5, .prepare = [](Game& game) {
              game.player1().Scrap = 550;
              game.player1().Ships = {{Kind::obj_Cruiser}};
              game.player1().AR_Score = 10;
              game.player2().AR_Score = 20;
          }});
    // Scrap of 550 and 200 for the Cruiser make 750; 750 * 0.8 / 1500 * 100 gives 40.
    EXPECT_NEAR(hub().card.Combat_Readiness, (550 + 200) * 0.8 / (500 * 3) * 100, 1e-9);
}

TEST_F(Mission_Control, TheRewardsFollowTheStars)
{
    // The number of rewards does not simply grow with the stars: it goes 1, 2, 1, and the caption
    // appears only at three.
    for (const auto& [stars, rewards] : {std::pair{1, 1U}, {2, 2U}, {3, 1U}}) {
        rig.relaunch();
        open({.level = obj_lvl_1_3, .stars = stars});
        EXPECT_EQ(hub().card.rewards.size(), rewards);
        EXPECT_EQ(rig.shows("All Simulator Missions Complete"), stars == 3);
    }
}

} // namespace

/*
 * Checks the arms race screen, where the player spends science, oil and scrap between battles.
 * Most tests prepare the player's record, open the screen, tap a node to raise its popup and then
 * tap the popup's buttons, reading the record afterwards. Only one popup may be open at a time, so
 * the order of taps matters: a popup must be closed by its OK before another node answers.
 * Level-up panels and hints come before the nodes and hold them back while they are up.
 */
#include "assets.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "hub/arms_race/command_circle.hpp"
#include "hub/arms_race/level_up_popups.hpp"
#include "hub/arms_race/power_up_node.hpp"
#include "hub/arms_race/stat_panel.hpp"
#include "hub/arms_race/tech_node.hpp"
#include "hub/progress.hpp"
#include "support/battle_touches.hpp"
#include "support/hub_touches.hpp"

#include <gtest/gtest.h>

namespace {

using enum Kind;
using enum Level_Kind;

struct Arms_Race : testing::Test {
    Game_Rig rig;

    obj_Player1& player() const { return rig.game().player1(); }

    // Opens the screen after prepare has set up the player's record, so the nodes start from those
    // values.
    void open(const std::function<void(obj_Player1&)>& prepare, Level_Kind level = obj_lvl_1_3)
    {
        open_arms_race(rig, {.level = level, .prepare = [&](Game& game) { prepare(game.player1()); }});
    }

    // Taps once without checking the outcome, so a test can see what becomes of a press that is
    // not granted at once.
    void press_ok() { rig.tap(rig.game().the<obj_Arms_Race>().OK_Button->tap_point()); }

    // Waits up to 30 frames for the map and returns false if it does not come, so it serves to
    // prove both leaving and staying.
    bool leaves()
    {
        return rig.step_until([this] { return rig.game().mode() == Screen_Mode::Mission_Control; }, 30);
    }
};

TEST_F(Arms_Race, KeepsAPlayerWithScienceUntilTheDestroyerIsResearched)
{
    open([](obj_Player1& player) { player.Science = 1; });
    EXPECT_EQ(rig.game().count<obj_AR_Node>(), 17);
    // The press is refused for now but stays pending; spending the science further down lets it
    // through without another tap.
    press_ok();
    EXPECT_FALSE(leaves());
    EXPECT_FALSE(tap_node(rig, obj_Cruiser).Pressed) << "it is beyond a lieutenant";

    tap_when_ready(rig, tap_node(rig, obj_Destroyer).Do_Button_ID);
    EXPECT_TRUE(player().owns(obj_Destroyer));
    EXPECT_EQ(player().Science, 0);
    EXPECT_TRUE(leaves()) << "the first press on OK still stands";
}

TEST_F(Arms_Race, LetsAPlayerGoWhoHasNeitherDestroyerNorScience)
{
    open([](obj_Player1&) {});
    // Without science the button does nothing, and as there is nothing to spend, the player is not
    // held back either.
    tap_when_ready(rig, tap_node(rig, obj_Destroyer).Do_Button_ID);
    EXPECT_FALSE(player().owns(obj_Destroyer));
    press_ok();
    EXPECT_TRUE(leaves());
}

TEST_F(Arms_Race, UpgradesGrowDearerAndStopAtTheOilOrAtTheRanksLimit)
{
    open([](obj_Player1& player) {
        player.Command_Level = 1;
        player.My_Tech_Tree[obj_Destroyer].owned = true;
        // The first upgrade costs 150 and leaves 171, one short of the 172 for the next, so the
        // second tap buys nothing.
        player.Oil = 321;
    });
    const obj_Tech_Node& node = tap_node(rig, obj_Destroyer);
    tap_when_ready(rig, node.Do_Button_ID);
    tap_when_ready(rig, node.Do_Button_ID);
    EXPECT_EQ(player().Oil, 171);
    EXPECT_TRUE(rig.shows("UPGRADE (172 OIL)"));

    // Now the oil is ample: one upgrade takes 172 and leaves 828, and the second tap is stopped by
    // the rank and not by the price.
    player().Oil = 1000;
    tap_when_ready(rig, node.Do_Button_ID);
    tap_when_ready(rig, node.Do_Button_ID);
    EXPECT_EQ(player().Oil, 828);
    EXPECT_EQ(player().tech_level(obj_Destroyer), 2);
    EXPECT_TRUE(rig.shows("LEVEL LIMIT"));

    EXPECT_FALSE(tap_node(rig, obj_Deck_Gun).Pressed) << "one popup at a time";
    tap_when_ready(rig, node.OK_Button_ID);
    // The popup must take its buttons with it, or they would go on catching touches.
    EXPECT_FALSE(rig.game().any<obj_Rectangle_Button>());
    EXPECT_TRUE(tap_node(rig, obj_Deck_Gun).Pressed);
}

TEST_F(Arms_Race, TheMissilesRangeIsItsSurfaceRange)
{
    open([](obj_Player1&) {});
    EXPECT_EQ(stats_of(player(), obj_Rocket, 0).front().current, 360);
}

TEST_F(Arms_Race, ASlotTakesAPowerUpOnlyIfThereIsOneToSpare)
{
    open([](obj_Player1& player) {
        player.Weapon_Inventory[WEAPON_MOAB] = 1;
        player.Weapon_Inventory[WEAPON_FIREBOMB] = 2;
    });
    // Tries to put one power-up into both slots, then closes the popup so the next node can open.
    // Reading the slots with value() needs both to be filled, so the firebombs, of which there are
    // two, have to go first.
    const auto equip_both = [this](Power_Up power_up) {
        const obj_Power_Up_Node& node = tap_node(rig, power_up);
        tap_when_ready(rig, node.Wp1_Button_ID);
        tap_when_ready(rig, node.Wp2_Button_ID);
        tap_when_ready(rig, node.OK_Button_ID);
        return std::pair(player().Weapon1_Selected.value(), player().Weapon2_Selected.value());
    };
    // There is none of this power-up in the inventory, so its node does not even open.
    EXPECT_FALSE(tap_node(rig, WEAPON_AFTERBURNER).Pressed);
    EXPECT_EQ(equip_both(WEAPON_FIREBOMB), std::pair(WEAPON_FIREBOMB, WEAPON_FIREBOMB));
    // The single MOAB replaces the firebomb on the left; with none to spare, the right slot keeps
    // what it had.
    EXPECT_EQ(equip_both(WEAPON_MOAB), std::pair(WEAPON_MOAB, WEAPON_FIREBOMB));
}

TEST_F(Arms_Race, OnlyAPowerUpThatGoesIntoASlotNamesTheSlots)
{
    open([](obj_Player1& player) { player.Weapon_Inventory[WEAPON_SHIP_REPAIR] = 1; });
    for (const auto& [power_up, has_slots] :
         {std::pair(WEAPON_SHIP_REPAIR, true), {WEAPON_SCRAP_REBUILDER, false}}) {
        const obj_Power_Up_Node& node = tap_node(rig, power_up);
        rig.step(30);
        EXPECT_EQ(rig.shows("LEFT SLOT"), has_slots) << power_up;
        EXPECT_EQ(rig.shows("RIGHT SLOT"), has_slots) << power_up;
        tap_when_ready(rig, node.OK_Button_ID);
        // Lets the popup finish closing, since the next node would not open while it is still
        // there.
        rig.step(10);
    }
}

TEST_F(Arms_Race, TheFactoryRefinesItsStoreOnce)
{
    // Both stores hold 6000, so one refining gives 12000. That is above the 9999 at which the
    // commit of match rewards stops, so this path does not apply that cap.
    open([](obj_Player1& player) { player.Scrap = player.Scrap_Factory_Scrap = 6000; }, obj_lvl_2_1);
    const obj_Power_Up_Node& factory = tap_node(rig, WEAPON_SCRAP_FACTORY);
    tap_when_ready(rig, factory.Upgrade_Factory_ID);
    // The store is empty by now; the second tap must neither add scrap nor play the sound again.
    tap_when_ready(rig, factory.Upgrade_Factory_ID);
    EXPECT_EQ(player().Scrap, 12000);
    EXPECT_EQ(player().Scrap_Factory_Scrap, 0);
    EXPECT_EQ(rig.audio.times_played(snd_Scrap), 1);
}

TEST_F(Arms_Race, TheRankCircleListsWhatTheRankAllows)
{
    open([](obj_Player1& player) { player.Command_Level = 2; });
    const auto& circle = rig.game().the<obj_Command_Circle>();
    rig.tap(rig.over(circle.position()));
    for (const char* const text : {"CAPTAIN", "ARTILLERY", "CRUISER", "SHIP LIMIT: 5", "FIGHTER JET: 2"}) {
        EXPECT_TRUE(rig.shows(text)) << text;
    }
    EXPECT_FALSE(rig.shows("DESTROYER"));
    rig.tap(circle.OK_Button_ID->tap_point());
    // Once the popup is released, the nodes can be opened again.
    EXPECT_FALSE(rig.game().the<obj_Arms_Race>().Popup);
}

TEST_F(Arms_Race, TheScientistComesFirstAndTheEnemyGrowsOnlyWhenItIsAnnounced)
{
    open(
        [](obj_Player1& player) {
            // In its first world the enemy does not grow, so it has to be moved to the second for
            // its upgrade to happen.
            player.game().player2().World = 2;
            player.Need_Level_Up = player.game().player2().Need_Level_Up = true;
        },
        obj_lvl_2_1);
    Game& game = rig.game();
    rig.step(60);
    EXPECT_TRUE(rig.shows("You've recovered a Scientist."));
    // The enemy's upgrade is due but not applied while the scientist is still showing.
    EXPECT_FALSE(game.player2().owns(obj_Distance_Cannon));
    EXPECT_FALSE(tap_node(rig, obj_Deck_Gun).Pressed);

    tap_when_ready(rig, game.the<obj_Player1_Levelup>().OK_Button);
    // Closing the first panel brings on the second, and only then does the enemy own the new
    // weapon.
    rig.step(15);
    EXPECT_TRUE(rig.shows("ARTILLERY") && rig.shows("LEVEL 0"));
    EXPECT_TRUE(game.player2().owns(obj_Distance_Cannon));

    tap_when_ready(rig, game.the<obj_Player2_Levelup>().OK_Button);
    // Both flags must be down when the panels are gone, or the announcements would come again.
    EXPECT_FALSE(player().Need_Level_Up || game.player2().Need_Level_Up);
    EXPECT_TRUE(tap_node(rig, obj_Deck_Gun).Pressed);
}

TEST_F(Arms_Race, TheScientistsOKReachesNothingBeneathIt)
{
    open([](obj_Player1& player) {
        player.Science = 1;
        player.Need_Level_Up = true;
    });
    // Tapped before the panel has appeared: a level-up that is merely due must already hold the
    // nodes back.
    const obj_Tech_Node& node = tap_node(rig, obj_Destroyer);
    EXPECT_FALSE(node.Pressed) << "the scientist is on the way";
    rig.step(60);

    // The destroyer's node lies within the reach of that OK.
    tap_node(rig, obj_Destroyer);
    // The tap closed the panel, so it did land on the OK; the node under the same point must not
    // have answered as well, and the science is still unspent.
    EXPECT_FALSE(rig.game().any<obj_Player1_Levelup>());
    EXPECT_FALSE(node.Pressed);
    EXPECT_EQ(player().Science, 1);
}

TEST_F(Arms_Race, TheTapThatClosesAHintBuysNothing)
{
    open([](obj_Player1& player) {
        player.My_Tech_Tree[obj_Destroyer].owned = true;
        player.Oil = 500;
        // The hint must count as unsent, or it would not appear over the open node.
        player.game().info().Popup_Sent[HINT_UPGRADES] = false;
    });
    rig.step(2);
    const obj_Tech_Node& node = tap_node(rig, obj_Destroyer);
    rig.step(50);
    ASSERT_TRUE(rig.game().paused());

    // The hint closes on a press anywhere, so this tap dismisses it. The oil staying at 500 shows
    // that the button beneath did not get the same tap.
    tap_when_ready(rig, node.Do_Button_ID);
    rig.step(20);
    EXPECT_FALSE(rig.game().paused());
    EXPECT_EQ(player().Oil, 500);
}

TEST_F(Arms_Race, TheEnemyFirstRaisesWhatLagsAndNeverPassesLevelThree)
{
    rig.open_map({.level = obj_lvl_2_3});
    obj_Player2& enemy = rig.game().player2();
    enemy.World = 2;
    // Both rounds act on the same enemy. Four upgrades bring the four types to level 1 each,
    // because the one that lags goes first; a hundred more would carry them far past 3 without a
    // limit.
    for (const auto& [level_ups, level] : {std::pair(4, 1), std::pair(100, 3)}) {
        for (int done = 0; done < level_ups; ++done) {
            scr_Player2_Levelups(rig.game());
        }
        for (const Kind type : {obj_Deck_Gun, obj_Fighter, obj_Bomber, obj_Destroyer}) {
            EXPECT_EQ(enemy.tech_level(type), level);
        }
    }
}

TEST_F(Arms_Race, ScoresANewCampaignWithTheEnemyAhead)
{
    for (const auto& [difficulty, enemy_score] :
         {std::pair(DIFFICULTY_EASY, 13), std::pair(DIFFICULTY_HARD, 57)}) {
        // Each difficulty needs a campaign of its own, so the fixture's rig is left aside.
        Game_Rig campaign;
        open_arms_race(campaign, {.difficulty = difficulty});
        // One frame has to pass for the scores to be worked out.
        campaign.step();
        EXPECT_EQ(campaign.game().player1().AR_Score, -5);
        EXPECT_EQ(campaign.game().player2().AR_Score, enemy_score);
    }
}

TEST_F(Arms_Race, HintsAtResearchAndLeavesUpgradesForALaterVisit)
{
    open([](obj_Player1& player) {
        // With science and oil both at hand, either hint could apply; research has to come first.
        player.Science = 1;
        player.Oil = 500;
        player.game().info().Popup_Sent[HINT_RESEARCH] = false;
        player.game().info().Popup_Sent[HINT_UPGRADES] = false;
    });
    rig.step(17);
    EXPECT_EQ(rig.game().the<obj_Tutorial_Popup>().hint, HINT_RESEARCH);
    close_hint(rig);

    const obj_Tech_Node& node = tap_node(rig, obj_Destroyer);
    tap_when_ready(rig, node.Do_Button_ID);
    tap_when_ready(rig, node.OK_Button_ID);
    // The destroyer is owned now and there is oil to upgrade it, yet no second hint may open
    // during this visit.
    rig.step(40);
    EXPECT_FALSE(rig.game().any<obj_Tutorial_Popup>());
}

} // namespace

/*
 * Plays through the title screen: starting or resuming a campaign at either difficulty, and
 * deleting or recovering the Easy save on the options page. Tests put their files in place, call
 * launch() to reach a fresh title, then tap buttons and check the room, the captions and the
 * files. Options take two taps, which confirm() sends, and the difficulty buttons respond only
 * while the options page is closed.
 */
#include "assets.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "hub/title/main_menu.hpp"
#include "support/game_rig.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Action = obj_Options_Page::Action;

// Oil of 77 tells a loaded campaign from a new one.
constexpr const char* a_campaign = "[Resources]\nOil=77\n";

class Title : public testing::Test {
protected:
    Game_Rig rig;

    obj_Main_Menu& menu() { return rig.game().the<obj_Main_Menu>(); }

    void launch()
    {
        rig.relaunch();
        rig.wait_for([this] { return rig.game().any<obj_Main_Menu>(); }, "the title");
        rig.step(20);
    }

    void toggle_options() { rig.tap(menu().Options_Button->tap_point()); }

    // Finds the button for the Easy save only; the menu must be up, as the page is reached through
    // it.
    obj_Rectangle_Button& option(Action action)
    {
        return *menu().options_page->button_for(action, DIFFICULTY_EASY);
    }

    // The first tap only asks for confirmation and the second acts. The button is looked up again
    // for each tap.
    void confirm(Action action)
    {
        rig.tap(option(action).tap_point());
        rig.tap(option(action).tap_point());
    }

    // The extra steps give a room change time to finish before the caller checks the room.
    void choose(const Button& difficulty)
    {
        rig.tap(difficulty.tap_point());
        rig.step(12);
    }
};

TEST_F(Title, EasyStartsTheTutorialAndHardIsLockedAtFirst)
{
    launch();
    EXPECT_TRUE(rig.audio.is_playing(snd_Title));
    choose(*menu().Hard_Button);
    ASSERT_TRUE(rig.game().in_room(rm_Main_Menu));
    choose(*menu().Easy_Button);
    EXPECT_TRUE(rig.game().in_room(rm_lvl_1_1));
}

TEST_F(Title, ASaveOrAnOlderFileIsLoaded)
{
    // With Win.ini present Hard can be chosen, unlike in the test above.
    rig.files.write("Win.ini", "");
    for (const char* name : {"Hard.ini", "HardJ.ini"}) {
        rig.files.write(name, a_campaign);
        launch();
        choose(*menu().Hard_Button);
        ASSERT_TRUE(rig.game().in_room(rm_Main_Map)) << name;
        EXPECT_EQ(rig.game().info().Difficulty, DIFFICULTY_HARD);
        EXPECT_EQ(rig.game().player1().Oil, 77);
    }
}

TEST_F(Title, DeletingTakesTwoTapsAndThenANewGameStarts)
{
    rig.files.write("EasyJ.ini", a_campaign);
    launch();
    toggle_options();
    EXPECT_FALSE(rig.shows("RECOVER"));
    rig.tap(option(Action::Delete).tap_point());
    EXPECT_TRUE(rig.shows("CONFIRM DELETION"));
    EXPECT_TRUE(rig.files.has("EasyJ.ini"));
    rig.tap(option(Action::Delete).tap_point());
    EXPECT_TRUE(rig.shows("NO EASY SAVE FILE"));

    choose(*menu().Easy_Button);
    // This tap must do nothing because the options page is still open; once it is closed, the same
    // tap starts the tutorial.
    ASSERT_TRUE(rig.game().in_room(rm_Main_Menu)) << "the page hides the difficulties";
    toggle_options();
    choose(*menu().Easy_Button);
    EXPECT_TRUE(rig.game().in_room(rm_lvl_1_1));
}

TEST_F(Title, ALockedDeleteButtonSparesTheSaveJustRecovered)
{
    rig.files.write("Easy_Backup.ini", a_campaign);
    launch();
    toggle_options();
    confirm(Action::Recover);
    EXPECT_TRUE(rig.shows("COMPLETE"));
    // Right after a recovery both taps on Delete must go unheeded, or the save just brought back
    // would be lost.
    confirm(Action::Delete);
    EXPECT_EQ(rig.files.read("EasyJ.ini"), a_campaign);

    toggle_options();
    choose(*menu().Easy_Button);
    EXPECT_EQ(rig.game().player1().Oil, 77);
}

TEST_F(Title, WhatFailedIsNotShownAsDone)
{
    rig.files.write("Easy_Backup.ini", a_campaign);
    // A directory with something in it can be neither replaced by a file nor removed by a plain
    // delete, so both actions fail. The buttons must then show their usual captions and not a
    // success.
    std::filesystem::create_directories(rig.files.path() + "/EasyJ.ini/in_the_way");
    launch();
    toggle_options();
    confirm(Action::Recover);
    confirm(Action::Delete);
    EXPECT_TRUE(rig.shows("RECOVER EASY SAVE"));
    EXPECT_TRUE(rig.shows("DELETE EASY SAVE"));
}

} // namespace

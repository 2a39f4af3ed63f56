/*
 * Checks the screen after the final victory: the rating, the saving of the win, and the unlocking
 * of Hard on the title that follows. Tests reach it by winning the last battle or by changing
 * rooms directly, then leave through its button. The win must be on disk before that button is
 * pressed, and a relaunch shows that the unlocking lasts.
 */
#include "hub/win_screen.hpp"

#include "assets.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "hub/title/main_menu.hpp"
#include "support/game_rig.hpp"
#include "support/victory.hpp"

#include <gtest/gtest.h>

namespace {

// Must be called with the win screen up. The button may not exist yet, so the wait tests the
// pointer before Can_Press. The screen reference is not used after the tap, which leads away from
// that object.
void leave_win_screen(Game_Rig& rig, std::string_view caption)
{
    const auto& screen = rig.game().the<obj_Win_Screen>();
    rig.wait_for([&] { return screen.OK_Button_ID && screen.OK_Button_ID->Can_Press; }, "the button");
    EXPECT_TRUE(rig.shows(caption));
    rig.tap(screen.OK_Button_ID->tap_point());
    rig.wait_for([&] { return rig.game().any<obj_Main_Menu>(); }, "the title");
}

// Usable only while the title is up, as the menu is looked up there.
bool hard_is_locked(const Game_Rig& rig)
{
    return rig.game().the<obj_Main_Menu>().Hard_Button->Locked;
}

TEST(Win_Screen, TheFinalWinOnEasyUnlocksHardWithOneFlashAndStaysSaved)
{
    Game_Rig rig;
    // Cleared first, so that finding the flag set later proves the win did it.
    rig.open_battle({.level = final_level,
                     .prepare = [](Game& game) { game.info().Message_Sent[closing_message] = false; }});
    win_and_leave_results(rig);
    ASSERT_TRUE(rig.game().in_room(rm_Win_Screen));
    EXPECT_TRUE(rig.game().info().Message_Sent[closing_message]);
    EXPECT_TRUE(rig.files.has("Win.ini")) << "quitting here must not cost the win";
    leave_win_screen(rig, "UNLOCK HARD MODE");

    // Hard still looks locked on arrival; the flash opens it within the 41 steps.
    EXPECT_TRUE(hard_is_locked(rig));
    rig.step(41);
    EXPECT_FALSE(hard_is_locked(rig));
    EXPECT_TRUE(rig.shows(spr_Title_Dusk));
    EXPECT_TRUE(rig.played(snd_Upgrade_AR));

    rig.relaunch();
    rig.wait_for([&] { return rig.game().any<obj_Main_Menu>(); }, "the title");
    // After a relaunch the lock is already off with no steps to wait through, so the unlocking is
    // not played again.
    EXPECT_FALSE(hard_is_locked(rig));
    rig.load_game();
    EXPECT_EQ(rig.game().find_level(final_level)->Level_State, LEVEL_COMPLETE);
}

TEST(Win_Screen, CountsUpAndRatesByTheBattlesLost)
{
    Game_Rig rig;
    rig.open_map();
    rig.game().player1().Aircraft_Lost = 23;
    const std::vector<std::pair<int, std::string>> ratings{
        {0, "PERFECT"}, {2, "EXCELLENT"},    {3, "GOOD"},
        {5, "GOOD"},    {7, "SATISFACTORY"}, {8, "Needs Improvement"},
    };
    // Player 2's victories count as battles lost. The rows pin 3 and 5 as GOOD, 7 as SATISFACTORY
    // and 8 as the first known value of the lowest rating.
    for (const auto& [battles_lost, rating] : ratings) {
        rig.game().player2().Battles_Won = battles_lost;
        rig.game().go_to_room(rm_Win_Screen);
        // Long enough for the count of lost aircraft to reach its final 23.
        rig.step(60);
        EXPECT_TRUE(rig.shows("Strategic Ability: " + rating)) << battles_lost;
        EXPECT_TRUE(rig.shows("23"));
    }
}

TEST(Win_Screen, AWinOnHardIsSavedThereAndUnlocksNothingAnew)
{
    Game_Rig rig;
    rig.open_map({.difficulty = DIFFICULTY_HARD});
    rig.game().player1().Battles_Won = 20;
    rig.game().go_to_room(rm_Win_Screen);
    // Lets the room change take place, since leave_win_screen looks the screen up at once.
    rig.step();
    // Hard is already open, so the button reads OK instead of offering to unlock it.
    leave_win_screen(rig, "OK");

    EXPECT_FALSE(hard_is_locked(rig));
    EXPECT_EQ(Ini(rig.files.read("HardJ.ini")).read_number("Stats", "1_Battles_Won"), 20);
}

} // namespace

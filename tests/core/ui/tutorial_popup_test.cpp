/*
 * Checks that a hint pauses the game, closes on a press anywhere and is not offered twice.
 */
#include "core/ui/tutorial_popup.hpp"

#include "core/game_info.hpp"
#include "support/game_rig.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Tutorial_Popup, PausesUntilALatePressAnywhereAndIsShownOnce)
{
    Game_Rig rig;
    rig.open_map();
    Game& game = rig.game();
    game.info().Popup_Sent.fill(false);
    const Point far_from_ok{20, 900};
    ASSERT_TRUE(scr_Popup_Qualify(game, HINT_BOMBERS));

    scr_Tutorial_Popup(game, HINT_BOMBERS, {100, 100}, 400);
    // Too early to count: the hint must still be open twenty frames later.
    rig.tap(far_from_ok);
    rig.step(20);
    EXPECT_TRUE(game.paused());
    EXPECT_TRUE(rig.shows(Popup_Content(HINT_BOMBERS)));
    EXPECT_FALSE(scr_Popup_Qualify(game, HINT_FIGHTERS));

    rig.press(far_from_ok);
    // The pause outlasts the press by five frames and ends on the sixth.
    rig.step(5);
    EXPECT_TRUE(game.paused());
    rig.step();
    EXPECT_FALSE(game.paused());
    EXPECT_TRUE(scr_Popup_Qualify(game, HINT_FIGHTERS));
    EXPECT_FALSE(scr_Popup_Qualify(game, HINT_BOMBERS));
}

} // namespace

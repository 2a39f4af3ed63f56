/*
 * Checks how buttons take presses, and what keeps them from doing so: hints, messages, locks,
 * fading and a late start. The fixture places its buttons on one spot of the map, so a single
 * touch reaches several at once and their answers can be compared. Each test sets the button's
 * fields directly, taps through the rig and then reads either take_press() or Pressed.
 */
#include "core/ui/buttons.hpp"

#include "assets.hpp"
#include "campaign/incoming_message.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "support/game_rig.hpp"

#include <gtest/gtest.h>

namespace {

/// On the map, over the briefing, where nothing else answers a touch.
class Buttons : public testing::Test {
protected:
    Buttons() { rig.open_map(); }

    // Creates a button that is fully visible at once and drawn in screen coordinates, so no fading
    // in can swallow the first tap. The game owns it, and the reference lasts only as long as the
    // button does.
    template <typename T, typename... Arguments>
    T& make(Arguments&&... arguments)
    {
        auto& button = rig.game().create<T>(spot, std::forward<Arguments>(arguments)...);
        button.GUI_Draw = true;
        button.Draw_Alpha = 1;
        return button;
    }

    // Reports on the tapped button alone. The same touch may also have pressed others on this
    // spot, which tests check through their Pressed.
    bool tap(Button& button, Point offset = {})
    {
        rig.tap(button.tap_point() + offset);
        return button.take_press();
    }

    static constexpr Point spot{375, 900};
    Game_Rig rig;
};

TEST_F(Buttons, AHintStopsIconButtonsButNotTextButtons)
{
    auto& icon = make<obj_Generic_Button>(spr_Square_Button);
    auto& text = make<obj_Rectangle_Button>("Text");
    icon.Press_Sound = &snd_Button;
    EXPECT_TRUE(tap(icon));
    EXPECT_TRUE(rig.played(snd_Button));
    // The first tap pressed this one too, as both share the spot; clearing it lets the next tap
    // prove itself.
    text.Pressed = false;

    scr_Tutorial_Popup(rig.game(), HINT_BOMBERS, {}, 400);
    EXPECT_FALSE(tap(icon));
    EXPECT_TRUE(text.Pressed);
}

TEST_F(Buttons, AWaitingMessageStopsOnlyPressesOnTheSpriteAndAnOpenOneAllButItsOwn)
{
    auto& by_sprite = make<obj_Generic_Button>(spr_Square_Button);
    auto& by_box = make<obj_Generic_Button>(spr_Square_Button);
    auto& own = make<obj_Generic_Button>(spr_Square_Button);
    by_box.press_shape = obj_Generic_Button::Press_Shape::Box_Around_Origin;
    own.answers_message = true;
    rig.game().info().Message_Sent[3] = false;
    scr_New_Message(rig.game(), 3);

    // The message is still waiting at this tap and open by the next, which is why the same button
    // answers now and refuses below.
    EXPECT_TRUE(tap(by_box));
    EXPECT_TRUE(own.take_press());
    EXPECT_FALSE(tap(by_box));
    EXPECT_TRUE(own.Pressed);
    // Checked after both taps, so it covers the waiting message as well as the open one.
    EXPECT_FALSE(by_sprite.Pressed);
}

TEST_F(Buttons, AnOfferUnlocksWhenTheFingerLiftsAndGreysAPriceOutOfReach)
{
    auto& button = make<obj_Generic_Button>(spr_Square_Button);
    rig.press(spot);
    ASSERT_TRUE(button.take_press());
    // Turned into a locked offer while the finger is still down; the price may show only after the
    // release.
    button.Selling_Mode = button.Locked = true;
    button.Scrap_Cost = 75;
    // One scrap short of the price, so it is grey; with exactly 75 the offer becomes affordable.
    rig.game().player1().Scrap = 74;
    rig.release();
    ASSERT_TRUE(rig.shows("BUY"));
    EXPECT_EQ(rig.canvas.find_text("BUY")->style.color, colors::grey);

    rig.game().player1().Scrap = 75;
    EXPECT_TRUE(tap(button));
    EXPECT_EQ(rig.canvas.find_text("BUY")->style.color, colors::white);
}

TEST_F(Buttons, ATextButtonInTheRoomArmsLateAndForgivesMoreOnItsRight)
{
    auto& button = make<obj_Rectangle_Button>("Text");
    button.GUI_Draw = false;
    // Now a room object, so the spot has to be converted for the button to appear in the same
    // place.
    button.set_position(rig.game().gui_to_room(spot));
    EXPECT_FALSE(tap(button));
    rig.step(15);

    // A point 30 beyond the button's edge: the left side must refuse it and the right side accept
    // it.
    const Point beside{button.size.width / 2 + 30, 0};
    rig.tap(rig.over(button.position() - beside));
    EXPECT_FALSE(button.Pressed);
    rig.tap(rig.over(button.position() + beside));
    EXPECT_TRUE(button.Pressed);
}

TEST_F(Buttons, ATwoTapButtonAsksFirstAndDoesNothingWhileLocked)
{
    auto& button = make<obj_Rectangle_Button>("Do it");
    button.Confirmation_Required = button.Locked = true;
    button.Confirmation_Text = "Sure?";
    EXPECT_FALSE(tap(button));
    // If taps on a locked button counted, the first tap after unlocking would already confirm
    // instead of asking.
    EXPECT_FALSE(tap(button));

    button.Locked = false;
    EXPECT_FALSE(tap(button));
    EXPECT_TRUE(rig.shows("Sure?"));
    EXPECT_TRUE(tap(button));
}

TEST_F(Buttons, OneThatFadesAwayGoesEvenWhileItsOwnerFadesItIn)
{
    // A handle and not a reference, because the button is destroyed during the loop and the handle
    // then tests false.
    const Handle button = &make<obj_Generic_Button>(spr_Square_Button);
    button->Fade_Away_And_Disappear = true;
    for (int frame = 0; frame < 8 && button; ++frame) {
        // Pulls the opacity up again on each frame, which must not keep the button alive.
        button->fade_to_full();
        rig.step();
    }
    EXPECT_FALSE(button);
}

} // namespace

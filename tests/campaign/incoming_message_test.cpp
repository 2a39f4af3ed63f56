/*
 * Checks the messages that reach the player: ringing, being accepted, typing out their text,
 * handing over a gift and closing. Each test holds a handle to the message, which turns false once
 * the message is gone. A message is delivered once, as its sent flag bars a repeat, so deliver()
 * clears that flag first.
 */
#include "campaign/incoming_message.hpp"

#include "assets.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "hub/arms_race/arms_race.hpp"
#include "hub/mission_control/mission_control.hpp"
#include "support/game_rig.hpp"

#include <gtest/gtest.h>

namespace {

constexpr Point on_the_card{375, 900};

Handle<obj_Incoming_Message> deliver(Game_Rig& rig, int number)
{
    // Without this, a message that had already been sent would come back as null.
    rig.game().info().Message_Sent.at(number) = false;
    return scr_New_Message(rig.game(), number);
}

void tap_ok(Game_Rig& rig, const obj_Incoming_Message& message)
{
    // The button may not exist yet when a message or a new page opens. Existing is enough here,
    // even if it is still invisible.
    rig.wait_for([&] { return static_cast<bool>(message.OK_Button_ID); }, "the message's button");
    rig.tap(message.OK_Button_ID->tap_point());
}

TEST(Incoming_Message, TheOpeningCallRingsUntilAcceptedAndTypesItselfOut)
{
    Game_Rig rig;
    rig.new_game();
    rig.wait_for([&] { return rig.game().any<obj_Incoming_Message>(); }, "the call");
    const Handle message = rig.game().first<obj_Incoming_Message>();
    // A tap on the card does not accept this call: it goes on ringing until the answer button is
    // pressed.
    rig.tap(on_the_card);
    rig.step(120);
    EXPECT_EQ(rig.audio.times_played(snd_Ring), 2);

    rig.tap(message->Answer_Button_ID->tap_point());
    rig.step(20);
    // After 20 steps the beginning of the text is on screen but not all of it, and the OK button
    // exists with an alpha of 0.
    EXPECT_TRUE(rig.shows(message->Message_Content.substr(0, 20)));
    EXPECT_FALSE(rig.shows(message->Message_Content));
    EXPECT_EQ(message->OK_Button_ID->Draw_Alpha, 0);

    rig.step(200);
    EXPECT_TRUE(rig.shows(message->Message_Content));
    EXPECT_EQ(message->OK_Button_ID->Draw_Alpha, 1);
    // Still two rings, so answering has silenced the call.
    EXPECT_EQ(rig.audio.times_played(snd_Ring), 2);

    tap_ok(rig, *message);
    rig.step(12);
    EXPECT_FALSE(message);
    EXPECT_EQ(scr_New_Message(rig.game(), opening_message), nullptr);
}

TEST(Incoming_Message, AGiftIsShownOnItsOwnPageAndStockedOnce)
{
    struct Gift {
        int message;
        Power_Up prize;
        int gained;
    };
    // The second gift is presented like the first but adds nothing to the stock.
    for (const Gift gift : {Gift{5, WEAPON_AFTERBURNER, 1}, Gift{2, WEAPON_SCRAP_REBUILDER, 0}}) {
        Game_Rig rig;
        rig.open_map();
        // A reference, so it shows the stock as it changes; the copy below keeps the starting
        // value.
        const int& stock = rig.game().player1().Weapon_Inventory[gift.prize];
        const int before = stock;
        const Handle message = deliver(rig, gift.message);
        rig.step(10);
        EXPECT_FALSE(scr_Incoming_Message_Selected(rig.game()));
        rig.tap(on_the_card);
        EXPECT_TRUE(scr_Incoming_Message_Selected(rig.game()));

        // The first press turns to the page with the gift, the second closes the message.
        tap_ok(rig, *message);
        EXPECT_TRUE(rig.shows(power_up_info(gift.prize).Weapon_Name));
        tap_ok(rig, *message);
        rig.step(12);

        EXPECT_FALSE(message);
        EXPECT_EQ(stock, before + gift.gained);
        EXPECT_TRUE(rig.game().the<obj_MC_UI>().Timeout);
        EXPECT_GT(rig.game().the<obj_MC_UI>().Start_Button_ID->Draw_Alpha, 0);
    }
}

TEST(Incoming_Message, OneThatArrivesInTheArmsRaceWaitsForTheMapAndDoesNotBarTheWayThere)
{
    Game_Rig rig;
    rig.open_map();
    Game& game = rig.game();
    game.player1().My_Tech_Tree[Kind::obj_Destroyer].owned = true;
    game.controller().change_mode(Screen_Mode::Arms_Race);
    rig.step(40);
    const Handle message = deliver(rig, 8);

    // The message is left untouched on purpose: this button must work while it waits.
    rig.tap(game.the<obj_Arms_Race>().OK_Button->tap_point());
    rig.wait_for([&] { return game.any<obj_MC_UI>(); }, "the map", 60);

    ASSERT_TRUE(message);
    // It has survived the change of screen and is still unopened.
    EXPECT_EQ(message->Message_State, MESSAGE_ANNOUNCED);
}

} // namespace

/*
 * Wins a battle by emptying the enemy carrier's hit points, then keeps tapping whichever button is
 * current until the results are gone.
 */
#pragma once

#include "campaign/incoming_message.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/ui/buttons.hpp"
#include "support/game_rig.hpp"
#include "units/carriers/enemy_carrier.hpp"

/// Sinks the enemy carrier, and taps through the results and their message until the next screen.
inline void win_and_leave_results(Game_Rig& rig)
{
    Game& game = rig.game();
    game.the<obj_AI_Carrier>().HP = 0;
    rig.wait_for([&] { return game.any<obj_Match_Ender>(); }, "the results");
    // The cap keeps a test from hanging: 200 rounds of a two-frame tap and ten more frames are at
    // most 2400 frames.
    for (int taps = 0; taps < 200 && game.any<obj_Match_Ender>(); ++taps) {
        Handle<Button> button = game.the<obj_Match_Ender>().OK_Button_ID;
        // While a message is open its button goes first: OK if it has one, or else the answer
        // button.
        if (const auto* message = game.first<obj_Incoming_Message>()) {
            button = message->OK_Button_ID ? message->OK_Button_ID : message->Answer_Button_ID;
        }
        if (button) {
            rig.tap(button->tap_point());
        }
        rig.step(10);
    }
}

/*
 * Boils a running game down to one Screen value. The tests form a chain from screen_shown through
 * campaign_screen to battle_screen, and the first that holds decides, so their order matters
 * whenever several hold at once. The mode counts only once menu, win screen, fade, pause, message
 * and results are ruled out, and the phase only within a battle.
 */
#include "playtest/monkey/screen.hpp"

#include "campaign/battle_end_camera.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_controller.hpp"
#include "core/ui/fades.hpp"
#include "hub/arms_race/level_up_popups.hpp"
#include "hub/title/main_menu.hpp"
#include "hub/win_screen.hpp"
#include "squadrons/hud/surrender.hpp"

namespace {

Screen battle_screen(const Game& game)
{
    const auto* const surrender = game.first<obj_Battle_End_Button>();
    if (game.any<obj_Battle_End_Cameraman>()) {
        return Screen::Battle_End;
    }
    if (surrender != nullptr && surrender->State == obj_Battle_End_Button::Surrender_State::Dialog) {
        return Screen::Surrender;
    }
    switch (game.phase()) {
    case Battle_Phase::Tactical: return Screen::Tactical;
    case Battle_Phase::Squadron: return Screen::Squadron;
    case Battle_Phase::Deploy: return Screen::Deploy;
    default: return Screen::Live;
    }
}

Screen campaign_screen(const Game& game)
{
    // The results go before the mode, so a battle with an obj_Match_Ender shows as Results, and as
    // Hand_Over once that is Disappearing.
    if (const auto* const results = game.first<obj_Match_Ender>()) {
        return results->Disappearing ? Screen::Hand_Over : Screen::Results;
    }
    switch (game.mode()) {
    case Screen_Mode::Setup: return Screen::Setup;
    case Screen_Mode::Battle: return battle_screen(game);
    case Screen_Mode::Arms_Race: return game.any<Level_Up_Popup>() ? Screen::Level_Up : Screen::Arms_Race;
    case Screen_Mode::Mission_Control: return Screen::Mission_Control;
    default: return Screen::Hand_Over;
    }
}

} // namespace

Screen screen_shown(const Game& game)
{
    if (const auto* const menu = game.first<obj_Main_Menu>()) {
        return menu->options_page ? Screen::Options : Screen::Title;
    }
    if (game.any<obj_Win_Screen>()) {
        return Screen::Win;
    }
    // This goes before the pause and the message, so either of them during a fade still counts as
    // Hand_Over.
    if (game.controller().Initialize || game.any<obj_Clear_To_Black>()) {
        return Screen::Hand_Over;
    }
    if (game.paused()) {
        return Screen::Hint;
    }
    return game.any<obj_Incoming_Message>() ? Screen::Message : campaign_screen(game);
}

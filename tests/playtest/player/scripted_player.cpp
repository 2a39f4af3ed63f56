/*
 * Plays the game through its screens by looking at what is up and making one gesture for it at a
 * time. Each call of act picks the topmost thing to deal with, from hints and messages down to the
 * screen itself, and then lets time move on. Nothing is remembered about a half-finished gesture:
 * the next call reads the game again and goes on from there. Only the itinerary lasts between
 * calls, and it is told when a battle starts and how it ends.
 */
#include "playtest/player/scripted_player.hpp"

#include "battlefield/turn_controller.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "hub/mission_control/mission_control.hpp"
#include "hub/saves/campaign_save.hpp"
#include "hub/title/main_menu.hpp"
#include "hub/win_screen.hpp"
#include "playtest/player/screens.hpp"
#include "playtest/player/shopping.hpp"
#include "squadrons/hud/surrender.hpp"

namespace {

/// A spot where a tap presses nothing.
constexpr Point idle_spot{x_GUI_Half, 5};

/// A battle that is still undecided after so many rounds is given up.
constexpr int longest_battle = 40;

void close_hint(Game_Rig& rig, const obj_Tutorial_Popup& hint)
{
    // A hint that cannot be closed yet is left alone; act lets time pass until it can.
    if (hint.Can_Close && !hint.Kill_Self) {
        rig.tap(idle_spot);
    }
}

void read_message(Game_Rig& rig, const obj_Incoming_Message& message)
{
    if (message.OK_Button_ID) {
        tap_when_ready(rig, message.OK_Button_ID);
    } else if (message.Answer_Button_ID) {
        tap_when_ready(rig, message.Answer_Button_ID);
    } else {
        rig.tap(idle_spot);
    }
}

void play_battle(Game_Rig& rig)
{
    const Game& game = rig.game();
    const auto* const turns = game.first<obj_Turn_Controller>();
    // Between phases and once the battle is ending there is nothing to tap.
    if (turns == nullptr || turns->New_Mode || game.any<obj_Battle_End_Cameraman>()) {
        return;
    }
    using enum obj_Battle_End_Button::Surrender_State;
    const bool gives_up = turns->Round_Number > longest_battle;
    const auto* const surrender = game.first<obj_Battle_End_Button>();
    if (surrender != nullptr && surrender->State == Dialog) {
        // Giving up takes several calls: one opens the dialog, and a later one confirms it. A
        // dialog that is open before round 41 is cancelled, as it would otherwise keep the phases
        // below from being played.
        const bool confirms = gives_up && surrender->OK_Button_ID;
        tap_when_ready(rig, confirms ? surrender->OK_Button_ID : surrender->Cancel_Button_ID);
    } else if (surrender != nullptr && surrender->State == Offered && gives_up) {
        rig.tap(surrender->bounding_box().center());
    } else if (game.phase() == Battle_Phase::Tactical) {
        play_tactical_phase(rig);
    } else if (game.phase() == Battle_Phase::Squadron) {
        play_squadron_phase(rig);
    } else if (game.phase() == Battle_Phase::Deploy) {
        play_deploy_phase(rig);
    } else {
        play_live_phase(rig);
    }
}

} // namespace

Scripted_Player::Scripted_Player(Game_Rig& rig, Difficulty_Level difficulty)
    : rig(rig), difficulty(difficulty)
{
}

void Scripted_Player::act()
{
    const Game& game = rig.game();
    const auto* const message = game.first<obj_Incoming_Message>();
    if (const auto* const hint = game.first<obj_Tutorial_Popup>()) {
        // A hint comes before everything else, and while one is up no other branch is reached.
        close_hint(rig, *hint);
    } else if (message != nullptr && game.mode() != Screen_Mode::Arms_Race) {
        read_message(rig, *message);
    } else if (game.any<obj_Main_Menu>()) {
        play_title_screen();
    } else if (const auto* const win_screen = game.first<obj_Win_Screen>()) {
        tap_when_ready(rig, win_screen->OK_Button_ID);
    } else if (game.mode() != Screen_Mode::None && !game.controller().Initialize) {
        play_campaign_screen();
    }
    // Time moves on even if nothing was tapped, so a caller that repeats act cannot get stuck on a
    // screen that is waiting for an animation.
    rig.step();
}

void Scripted_Player::play_title_screen()
{
    const auto& menu = rig.game().the<obj_Main_Menu>();
    // Tries and defeats belong to one campaign, so they are forgotten whenever the title is up.
    itinerary = {};
    if (menu.options_page) {
        tap_when_ready(rig, menu.Options_Button);
    } else {
        // Hard is chosen only if the save folder holds a won campaign; until then a player set to
        // hard starts an easy one.
        const bool hard = difficulty == DIFFICULTY_HARD && has_won_campaign(rig.save_folder);
        tap_when_ready(rig, hard ? menu.Hard_Button : menu.Easy_Button);
    }
}

void Scripted_Player::play_campaign_screen()
{
    const Game& game = rig.game();
    // The results are looked for before the screen's mode, so that a battle that is over is not
    // played on.
    if (const auto* const results = game.first<obj_Match_Ender>()) {
        itinerary.note_result(game, results->Winner == Side::Player1);
        tap_when_ready(rig, results->OK_Button_ID);
    } else if (game.mode() == Screen_Mode::Setup) {
        play_setup(rig);
    } else if (game.mode() == Screen_Mode::Battle) {
        play_battle(rig);
    } else if (game.mode() == Screen_Mode::Arms_Race) {
        play_arms_race(rig);
    } else if (game.any<obj_MC_UI>()) {
        play_mission_control();
    }
}

void Scripted_Player::play_mission_control()
{
    const Game& game = rig.game();
    const auto& hub = game.the<obj_MC_UI>();
    if (hub.is_leaving() || hub.Starter_Countdown > 0 || hub.Message_Incoming()) {
        return;
    }
    if (hub.Arms_Race_Return_Enabled && next_technology(game.player1())) {
        rig.tap(obj_MC_UI::arms_race_bar);
        return;
    }
    const Level_Kind shown = game.info().g_Current_Level;
    // A player that takes any level stays with the one shown, but goes up to the second if an
    // earlier one is shown.
    const Level_Kind goal =
        takes_any_level ? std::max(shown, Level_Kind::obj_lvl_1_2) : itinerary.next_level(game);
    if (goal != shown) {
        // One step towards the goal for each call; the level shown is read again the next time.
        tap_when_ready(rig, goal < shown ? hub.Left_Button_ID : hub.Right_Button_ID);
        return;
    }
    tap_when_ready(rig, hub.Start_Button_ID);
    // The tap may have had no effect, for instance on a locked button. Only a hub that is leaving
    // has started the battle, and the check at the top then keeps it from being counted twice.
    if (game.the<obj_MC_UI>().is_leaving()) {
        itinerary.note_start(game);
    }
}

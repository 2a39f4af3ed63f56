/*
 * Runs the screen before a battle, from its creation to the call of start_battle. on_create makes
 * the two buttons and sets the alarms; step then waits for the impassable markers to go, fills the
 * ship queue or deploys a replay fleet, and from there on places ships, counts the scrap figure
 * down and works the buttons. The OK button and the auto-start alarm both end in Start_Match,
 * which step acts on. Ship_In_Hand is the state they share: neither sets Start_Match while a ship
 * is still waiting to be placed.
 */
#include "battlefield/setup/match_setup.hpp"

#include "assets.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/setup/match_start.hpp"
#include "battlefield/setup/replay_fleets.hpp"
#include "battlefield/setup/setup_panel.hpp"
#include "battlefield/setup/upgrade_menu.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_record.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/fades.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "units/ships/ship_kinds.hpp"

#include <algorithm>

namespace {

enum Setup_Alarm : std::uint8_t { auto_start_alarm, tutorial_call_alarm, forget_spot_alarm };

constexpr int first_auto_start_tick = 60;
constexpr int auto_start_tick = 30;
constexpr int tutorial_call_delay = 30;
constexpr int forget_spot_delay = 5;
constexpr int destroyers_for_the_blockade = 2;

// The scrap figure runs down fast, and one by one only at the end.
constexpr int fast_count_step = 10;
constexpr int slow_count_gap = 40;

constexpr double tutorial_curtain_depth = -1000;
constexpr Point ok_button_position{670, 1236};
constexpr Point return_button_position{672, 60};

} // namespace

void obj_Match_Setup::on_create()
{
    game().current_level().scr_Level_Objective_Reset();
    game().player1().Match_Ships_Lost.clear();
    // Starts level with the account, so the figure does not run down until something is bought.
    Display_Scrap = game().player1().Scrap;
    if (!game().scr_Mission_True()) {
        game().create<Fade_From_Black>({});
    }

    Return_Button_ID = &game().create<obj_Generic_Button>(return_button_position, spr_Return_Button);
    OK_Button_ID = &game().create<obj_Generic_Button>(ok_button_position, spr_OK_Button);
    alarm[auto_start_alarm] = first_auto_start_tick;

    // In the tutorial draw fills the whole view with black, and the very low depth puts that
    // curtain in front of the other objects.
    depth = is_tutorial() ? tutorial_curtain_depth : setup_panel_depth;
    if (is_tutorial()) {
        alarm[tutorial_call_alarm] = tutorial_call_delay;
    }
}

void obj_Match_Setup::on_alarm(int index)
{
    if (index == auto_start_alarm) {
        tick_auto_start();
    } else if (index == forget_spot_alarm) {
        Empty_Spot_Selected.reset();
    } else if (!game().any<obj_Incoming_Message>()) {
        scr_New_Message(game(), opening_message);
        Tutorial_Phonecall_Sent = true;
    }
}

void obj_Match_Setup::step()
{
    if (!Match_Setup_Initialized) {
        // Until the markers are gone the step ends here, so buttons are not worked and a
        // Start_Match set by the alarm has to wait.
        if (game().any<obj_Impassable_Marker>()) {
            return;
        }
        scr_Match_Setup_Initialize();
    }
    // Tried again on each step, because a ship bought for a chosen spot may have to wait for the
    // board's timer or for the end of a pause.
    place_on_chosen_spot();
    count_scrap_down();
    work_buttons();
    offer_gun_hint();
    if (Start_Match) {
        start_match();
    } else if (presses_ok_itself()) {
        // work_buttons has already run in this step, so the press is taken on the next one and
        // passes through the same checks in answer_ok as a player's press.
        OK_Button_ID->Pressed = true;
    }
}

void obj_Match_Setup::draw(Canvas& canvas)
{
    if (is_tutorial()) {
        canvas.fill_rectangle(game().view, {colors::black});
    } else if (shows_panel()) {
        draw_setup_panel(canvas);
        draw_scrap_account(canvas, Display_Scrap, game().player1().Scrap);
    }
}

void obj_Match_Setup::scr_Match_Setup_Initialize()
{
    Match_Setup_Initialized = true;
    if (game().current_level().Level_State == LEVEL_UNLOCKED) {
        Ship_Queue = game().player1().Ships;
    } else {
        deploy_replay_fleet(game());
    }
    // After a replay fleet the queue is empty, so this brings up the build menu. Either way a menu
    // is showing once initialisation is done.
    take_next_carried_ship();
}

// Moves the figure towards the account by 10 a step while the gap is above 40, then by 1. A
// purchase of 150 takes 11 steps of ten and 40 of one. The sound flag is set again only when the
// gap has closed, so one run plays the sound once.
void obj_Match_Setup::count_scrap_down()
{
    const int gap = Display_Scrap - game().player1().Scrap;
    if (gap <= 0) {
        Scrap_Sound_On = true;
        return;
    }
    Display_Scrap -= gap > slow_count_gap ? fast_count_step : 1;
    if (std::exchange(Scrap_Sound_On, false)) {
        game().play_if_sound_on(snd_Scrap, {.priority = 30});
    }
}

void obj_Match_Setup::work_buttons()
{
    if (OK_Button_ID->take_press()) {
        answer_ok();
    }
    // take_press comes first in the condition, so it is called even when no Upgrade_Menu is open
    // and the press has no effect.
    if (Return_Button_ID->take_press() && game().any<Upgrade_Menu>()) {
        show_build_menu();
    }
    Return_Button_ID->Show = game().any<Upgrade_Menu>();
    Return_Button_ID->fade_to_full();
    OK_Button_ID->fade_to_full();
}

void obj_Match_Setup::offer_gun_hint()
{
    const auto* destroyer = game().first<obj_Destroyer>();
    if (destroyer != nullptr && !Ship_In_Hand && game().player2().World == 2 && game().scr_Mission_True() &&
        scr_Player_Has_Weapons_In_Inventory(game().player1()) &&
        scr_Popup_Qualify(game(), HINT_GUNS_IN_STOCK)) {
        point_out(*destroyer, HINT_GUNS_IN_STOCK, GUI_y(0.2));
    }
}

void obj_Match_Setup::start_match()
{
    // Cleared before start_battle, which spawns the enemy's units, so that they do not arrive as
    // freshly placed ships do.
    Make_Splash = false;
    start_battle(game());
    // Menu is set by now, since step cannot get here before the initialisation that shows the
    // first menu.
    Menu->close();
    OK_Button_ID->Fade_Away_And_Disappear = true;
    Return_Button_ID->Fade_Away_And_Disappear = true;
}

// Decides what a press of OK does: refuse with a hint, start the match, or nothing. Nothing
// happens when no refusal applies but a ship is still in hand, as that ship has to be placed
// first.
void obj_Match_Setup::answer_ok()
{
    const bool needs_an_escort = !game().is_current_level(Level_Kind::obj_lvl_1_1) &&
                                 !game().is_current_level(Level_Kind::obj_lvl_1_2);
    const bool faces_the_blockade = game().in_room(rm_lvl_1_3) && game().scr_Mission_True();
    const int destroyers = game().count<obj_Destroyer>();
    // A refusal also sets the alarm that drops the chosen building spot five ticks later, whether
    // or not the hint may be shown.
    const auto refuse = [this](Hint hint, Point target, double popup_y) {
        alarm[forget_spot_alarm] = forget_spot_delay;
        if (scr_Popup_Qualify(game(), hint)) {
            scr_Tutorial_Popup(game(), hint, target, popup_y);
        }
    };

    // A player who has no ship, and lacks the scrap or the research for one, sails with the carrier alone.
    if (needs_an_escort && Ship_Counter() == 0 && (Ship_In_Hand || can_build_a_ship())) {
        // The mark is cleared before refuse asks scr_Popup_Qualify, so an earlier showing of this
        // hint does not hold it back. The ship limit hint below gets no such reset.
        game().info().Popup_Sent[HINT_BUILD_SHIPS] = false;
        refuse(HINT_BUILD_SHIPS, {UI_x(0.2), UI_y(0.2)}, GUI_y(0.4));
    } else if (faces_the_blockade && destroyers > 0 && destroyers < destroyers_for_the_blockade) {
        // With a limit of 2 this catches exactly one destroyer. A fleet without destroyers passes.
        refuse(HINT_SHIP_LIMIT, {UI_x(0.3), GUI_y(0.2)}, GUI_y(0.6));
    } else if (!Ship_In_Hand) {
        Start_Match = true;
    }
}

// TIMER stands still while the board has no ship. With ships present throughout, the first call
// comes at tick 60 and the others 30 apart, so 180 reaches zero at 60 + 179 * 30 = 5430. From then
// on each call starts the match as soon as no ship is in hand, without the checks of answer_ok.
void obj_Match_Setup::tick_auto_start()
{
    alarm[auto_start_alarm] = auto_start_tick;
    if (Ship_Counter() > 0 && TIMER > 0) {
        --TIMER;
    }
    if (TIMER == 0 && !Ship_In_Hand) {
        Start_Match = true;
    }
}

bool obj_Match_Setup::presses_ok_itself() const
{
    return Tutorial_Phonecall_Sent || game().in_room(rm_lvl_1_2) || !game().scr_Mission_True();
}

bool obj_Match_Setup::can_build_a_ship() const
{
    const obj_Player1& player = game().player1();
    return std::ranges::any_of(
        std::array{Kind::obj_Destroyer, Kind::obj_Cruiser, Kind::obj_Battleship},
        [&](Kind hull) { return player.owns(hull) && ship_info(hull).scrap_cost <= player.Scrap; });
}

int obj_Match_Setup::Ship_Counter() const
{
    return game().count<Warship>();
}

bool obj_Match_Setup::shows_panel() const
{
    return Match_Setup_Initialized && game().scr_Mission_True() && !game().in_room(rm_lvl_1_1) &&
           !game().in_room(rm_lvl_1_2);
}

bool obj_Match_Setup::is_tutorial() const
{
    return game().controller().g_Tutorial_On && game().is_current_level(Level_Kind::obj_lvl_1_1);
}

obj_Board_Controller& obj_Match_Setup::board() const
{
    return game().the<obj_Board_Controller>();
}

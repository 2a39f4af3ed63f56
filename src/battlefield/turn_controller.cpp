/*
 * Drives a battle as a state machine over Battle_Mode. Each step, run_phase either enters a newly
 * begun phase or continues the current one, and a phase ends by calling begin_phase, which sets
 * New_Mode for the next step. Live leads to Tactical, then Squadron, Deploy and Live again. Within
 * the tactical phase, commit_move and scr_Turn_Ends pass the turn between the sides through
 * Waiting_For_Turn_To_End and New_Turn. The tactical steps themselves are in tactical_phase.cpp.
 */
#include "battlefield/turn_controller.hpp"

#include "ai/driver.hpp"
#include "ai/target_node.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "campaign/battle_end_camera.hpp"
#include "core/data/balance.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "squadrons/hud/fast_forward.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/hud/live_bar.hpp"
#include "squadrons/hud/surrender.hpp"
#include "squadrons/hud/tactical_bar.hpp"
#include "squadrons/power_ups/power_up_button.hpp"
#include "squadrons/pre_squad.hpp"
#include "squadrons/squadron.hpp"
#include "squadrons/zoom_camera.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/guns.hpp"
#include "units/weapons/projectiles.hpp"

#include <algorithm>

namespace {

/// Of every phase but the live one.
constexpr int planning_frame_rate = 30;

// Battle_Ticker counts steps rather than real time, so the length of a tick follows the frame
// rate: a little over a second at 30 frames.
constexpr int steps_to_a_tick = 31;
constexpr int most_quiet_steps = 45;

} // namespace

void commit_move(Game& game)
{
    if (auto* const turns = game.first<obj_Turn_Controller>()) {
        turns->Waiting_For_Turn_To_End = true;
    }
}

void scr_Turn_Ends(Game& game)
{
    auto* const turns = game.first<obj_Turn_Controller>();
    // The exchange clears the commitment as it reads it, so one commit passes the turn only once,
    // however often this is called. New_Turn then makes run_tactical_phase call begin_turn.
    if (turns != nullptr && std::exchange(turns->Waiting_For_Turn_To_End, false)) {
        game.battle().Turn = opponent_of(game.battle().Turn);
        turns->New_Turn = true;
    }
}

void obj_Turn_Controller::begin_phase(Battle_Phase phase)
{
    game().battle().Battle_Mode = phase;
    New_Mode = true;
}

void obj_Turn_Controller::on_create()
{
    // The player's moves depend on Command_Level and the enemy's on World; both must be valid
    // indexes into g_Turns.
    Player1_Turns = Player1_Total_Turns = g_Turns.at(game().player1().Command_Level);
    Player2_Turns = Player2_Total_Turns = g_Turns.at(game().player2().World);
    Live_Timer = Battle_FPS;
    Live_Timer_Full = g_Round_Timer;

    constexpr Point bar_position{UI_x(0.5), g_Battle_UI_Height};
    game().create<obj_Tactical_GUI>(bar_position);
    game().create<obj_Live_GUI>(bar_position);
}

void obj_Turn_Controller::on_alarm(int index)
{
    // opening_guard_alarm needs no branch, because run_tactical_phase only looks at whether it is
    // still running.
    if (index == end_tactical_alarm) {
        end_tactical_phase();
    } else if (index == threat_alarm) {
        refresh_threats();
    }
}

void obj_Turn_Controller::step()
{
    if (game().mode() == Screen_Mode::Battle && !game().any<obj_Battle_End_Cameraman>() && !game().paused()) {
        tick_battle_clock();
        offer_surrender();
        // The cap counts ships, so it is applied on the first running battle step instead of in
        // on_create. With 4 moves and 3 ships, a side is left with 3.
        if (!std::exchange(Initialized, true)) {
            cap_moves_per_round(0);
        }
        run_phase();
    }
    // Kept up to date even while the battle is paused, since draw_gui picks the glow's colour from
    // it.
    Moving_Shipsies = scr_AI_Anyone_Moving(game());
}

void obj_Turn_Controller::tick_battle_clock()
{
    if (++Battle_Ticker == steps_to_a_tick) {
        Battle_Ticker = 0;
        ++Battle_Timer;
    }
}

void obj_Turn_Controller::offer_surrender()
{
    // Checked on every running step, so the button comes back if it has been removed; the first
    // two levels never get one from here.
    if (!game().any<obj_Battle_End_Button>() && !game().in_room(rm_lvl_1_1) && !game().in_room(rm_lvl_1_2)) {
        game().create<obj_Battle_End_Button>({x_GUI_End, y_GUI_Top});
    }
}

/// In the second level the deck stays shut until the helicopters have been pointed out.
bool obj_Turn_Controller::awaits_helicopter_hint() const
{
    return game().phase() == Battle_Phase::Squadron && game().in_room(rm_lvl_1_2) &&
           !game().info().Popup_Sent[HINT_AIR_ASSAULT] && !game().any<obj_Tutorial_Popup>();
}

void obj_Turn_Controller::run_phase()
{
    // Returning before New_Mode is cleared only delays the entry to the squadron phase; it still
    // runs once the wait is over.
    if (awaits_helicopter_hint()) {
        return;
    }
    // New_Mode is cleared before the phase code runs. Clearing it afterwards would wipe out a
    // begin_phase made during that code, and the new phase would never be entered.
    if (std::exchange(New_Mode, false)) {
        enter_phase();
    } else {
        continue_phase();
    }
}

void obj_Turn_Controller::enter_phase()
{
    // Timers count steps, so the rate decides their real length: Battle_FPS steps make one second
    // of live play.
    game().frame_rate = game().phase() == Battle_Phase::Live ? Battle_FPS : planning_frame_rate;
    switch (game().phase()) {
    case Battle_Phase::None: break;
    case Battle_Phase::Live: enter_live_phase(); break;
    case Battle_Phase::Tactical:
        if (game().the<obj_Board_Controller>().Sudden_Death) {
            enter_ramming_round();
        } else {
            enter_tactical_phase();
        }
        // This phase alone loses no step to its entry.
        continue_phase();
        break;
    case Battle_Phase::Squadron: enter_squadron_phase(); break;
    case Battle_Phase::Deploy: enter_deploy_phase(); break;
    }
}

void obj_Turn_Controller::continue_phase()
{
    switch (game().phase()) {
    case Battle_Phase::None: break;
    case Battle_Phase::Live: run_live_phase(); break;
    case Battle_Phase::Tactical:
        if (game().the<obj_Board_Controller>().Sudden_Death) {
            run_ramming_round();
        } else {
            run_tactical_phase();
        }
        break;
    case Battle_Phase::Squadron: run_squadron_phase(); break;
    case Battle_Phase::Deploy:
        // Deploy has no time limit: it lasts until both flags, cleared on entry, have been set.
        if (Player1_Deployed && Player2_Deployed) {
            begin_phase(Battle_Phase::Live);
        }
        break;
    }
}

void obj_Turn_Controller::enter_live_phase()
{
    auto& board = game().the<obj_Board_Controller>();
    board.Refresh_Circle_Array = true;
    board.clear_selection();
    game().battle().g_Radar_Overlay_On = false;
    // Round_Number is still 0 in the opening live phase, which therefore gets no fast-forward
    // button.
    if (Round_Number > 0) {
        game().create<obj_FF_Button>({x_GUI_Left, y_GUI_Top});
    }

    game().destroy_all<obj_Target_Node>();
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        // Falls by one per live phase and stops at 0, so a Cool_Down of 2 is used up after two of
        // them.
        ship.Cool_Down = std::max(ship.Cool_Down - 1, 0);
    }

    // The opening live phase lasts one second, or in rm_lvl_1_1 ends on the first step after its
    // entry. Later ones get the full Live_Timer_Full.
    const int first_phase_length = game().in_room(rm_lvl_1_1) ? 0 : Battle_FPS;
    Live_Timer = std::exchange(First_Round, false) ? first_phase_length : Live_Timer_Full;
    Live_End_Counter = 0;
}

void obj_Turn_Controller::run_live_phase()
{
    const bool is_quiet = !game().any<obj_Projectiles>() && !game().any<obj_Aircraft>();
    // Quiet steps add up over the whole phase, as the count is not reset when something flies
    // again. The 46th sets the timer to 0, and the check below ends the phase in the same step.
    if (is_quiet && ++Live_End_Counter > most_quiet_steps) {
        Live_Timer = 0;
    }
    if (--Live_Timer <= 0) {
        begin_phase(Battle_Phase::Tactical);
    }
}

void obj_Turn_Controller::enter_squadron_phase()
{
    Player1_Deployed = Player2_Deployed = false;
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        ship.Move_Available = false;
    }
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        carrier.mark.Tactical_Target_On = false;
    }
    for (Power_Up_Button& button : game().all<Power_Up_Button>()) {
        button.Button_Mode = POWERUP_IDLE;
    }
    for (obj_Guns& gun : game().all<obj_Guns>()) {
        gun.Dont_Shoot = false;
    }
    if (auto* surrender = game().first<obj_Battle_End_Button>()) {
        surrender->close_dialog();
    }
    if (auto* enemy = game().first<obj_AI_Carrier>()) {
        enemy->Choose_A_Squad = true;
        enemy->Deploying_Squadron = false;
    }
    // Without a player carrier there is nothing to assemble a squadron on, so no obj_Pre_Squad is
    // made.
    if (const auto* carrier = game().first<obj_Carrier>()) {
        game().create<obj_Pre_Squad>(carrier->position());
    }
}

void obj_Turn_Controller::run_squadron_phase()
{
    const auto* carrier = game().first<obj_Carrier>();
    // The camera waits until everything has come to rest, and the check for an existing one keeps
    // this from creating another every step.
    if (carrier != nullptr && !game().any<obj_Zoomer_Camera>() && !scr_AI_Anyone_Moving(game())) {
        game().create<obj_Zoomer_Camera>(carrier->position(), *carrier);
    }

    auto* const counter = game().first<obj_Ready_Counter>();
    // Leaving this phase takes a press on the ready counter and a squadron of at least one
    // aircraft.
    if (counter == nullptr || !counter->Pressed || !Current_Pre_Squad ||
        Current_Pre_Squad->Aircraft_i() == 0) {
        return;
    }
    if (const auto* camera = game().first<obj_Zoomer_Camera>(); camera != nullptr && camera->Zoom_Finished) {
        begin_phase(Battle_Phase::Deploy);
    } else {
        // A press made before the camera has finished zooming is dropped and must be repeated; if
        // kept, it would start the deploy phase unprompted when the zoom ended.
        counter->Pressed = false;
    }
}

void obj_Turn_Controller::enter_deploy_phase()
{
    Player1_Deployed = Player2_Deployed = false;
    if (auto* camera = game().first<obj_Zoomer_Camera>()) {
        camera->Zoom_In = false;
    }
    game().the<AI>().run_in(1);

    auto* const carrier = game().first<obj_Carrier>();
    // The AI has been scheduled above, so the enemy still gets its deployment when the player has
    // no living carrier.
    if (carrier == nullptr || !carrier->Alive) {
        return;
    }
    // The last round's squadron must be closed before the handle is overwritten below, which is
    // this code's only way to reach it.
    if (obj_Squadron* const previous = carrier->Previous_Squad_ID.get()) {
        previous->All_Deployed = true;
        previous->Deploying_Aircraft = false;
    }
    // From here on Previous_Squad_ID holds the new squadron, despite its name, until the next
    // deploy phase replaces it.
    carrier->Previous_Squad_ID = &game().create<obj_Squadron>(carrier->Take_Off);
    if (Current_Pre_Squad) {
        Current_Pre_Squad->My_Squad = carrier->Previous_Squad_ID;
    }
    // Stays on through the deploy phase; enter_live_phase turns it off.
    game().battle().g_Radar_Overlay_On = true;
}

void obj_Turn_Controller::draw_gui(Canvas& canvas)
{
    if (game().any<obj_Battle_End_Cameraman>() || game().any<obj_Zoomer_Camera>()) {
        return;
    }
    // Left empty outside the tactical phase and in rm_lvl_1_1; the glow is still drawn then, but
    // is given no colour.
    std::optional<Color> color;
    if (game().phase() == Battle_Phase::Tactical && !game().in_room(rm_lvl_1_1)) {
        // Green means the player can act now: it is their turn and nothing is moving. Everything
        // else in the phase shows red.
        color = game().battle().Turn == Side::Player1 && !Moving_Shipsies ? colors::green : colors::red;
    }
    glow.draw(canvas, game().view, color);

    // The cast gives null both when there is no target and when the target is of another type, so
    // one check covers both.
    auto* const target = dynamic_cast<obj_Enemy_Surface_Target*>(Primary_Target.get());
    if (target != nullptr && game().phase() == Battle_Phase::Live) {
        target->scr_Draw_Target(canvas);
    }
}

// The turn controller's tactical phase: the two sides take turns to move one ship each.

#include "ai/driver.hpp"
#include "ai/path_recorder.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/rooms.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "squadrons/hud/fast_forward.hpp"
#include "squadrons/hud/tactical_bar.hpp"
#include "squadrons/hud/threats.hpp"
#include "squadrons/reclaim_ready.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/tank.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int opening_guard = 3; ///< Steps in which the player cannot yet commit a move.
constexpr int threat_refresh_time = 20;
constexpr int longest_enemy_wait = 60;
constexpr int tutorial_enemy_moves = 3;
constexpr int final_battle_enemy_moves = 10;
constexpr int hint_wait = 20;
constexpr int ramming_income_factor = 2;

/// The steps before the enemy moves, and before the phase ends once nobody can.
struct Pace {
    int enemy_move;
    int phase_end;
};

Pace pace_of(const Game& game)
{
    return game.in_room(rm_lvl_1_1) ? Pace{.enemy_move = 3, .phase_end = 1}
                                    : Pace{.enemy_move = 20, .phase_end = 5};
}

struct Fleet_Count {
    int ships = 0;
    int movable = 0;
};

Fleet_Count count_fleet(const Game& game, Side side)
{
    Fleet_Count count;
    for (const obj_Ships& ship : game.all<obj_Ships>()) {
        if (ship.Player_Side == side) {
            ++count.ships;
            count.movable += ship.Move_Available ? 1 : 0;
        }
    }
    return count;
}

/// What Easy and the simulator add to a carrier's income, or take from it.
int income_handicap(const Game& game, Side side)
{
    const bool easy = game.info().Difficulty == DIFFICULTY_EASY;
    const bool replay = !game.scr_Mission_True();
    if (side == Side::Player2) {
        return -(easy ? 1 : 0) - (replay ? 1 : 0);
    }
    return replay || (easy && !game.in_room(rm_lvl_1_1)) ? 1 : 0;
}

void dismiss_fast_forward(Game& game)
{
    for (obj_FF_Button& button : game.all<obj_FF_Button>()) {
        button.Kill_Self = true;
    }
}

} // namespace

/// A side never has more moves than ships, and what it loses here it does not get back.
void obj_Turn_Controller::cap_moves_per_round(int extra_player_ships)
{
    Player1_Total_Turns =
        std::min(Player1_Total_Turns, count_fleet(game(), Side::Player1).ships + extra_player_ships);
    Player2_Total_Turns = std::min(Player2_Total_Turns, count_fleet(game(), Side::Player2).ships);
}

void obj_Turn_Controller::run_tactical_phase()
{
    const Side mover = game().battle().Turn;
    if (const auto* bar = game().first<obj_Tactical_GUI>(); bar != nullptr && bar->Pressed) {
        Player1_Turns = 0;
    }
    if (alarm[opening_guard_alarm] > 0 && mover == Side::Player1) {
        Waiting_For_Turn_To_End = false;
    }

    const bool at_rest = !scr_AI_Anyone_Moving(game());
    if (at_rest) {
        scr_Turn_Ends(game());
    }
    if (New_Turn && at_rest) {
        begin_turn();
    } else if (mover == Side::Player2 && ++Turn_Counter > longest_enemy_wait) {
        // An enemy that finds nothing to do forfeits its move.
        Waiting_For_Turn_To_End = true;
    }
}

void obj_Turn_Controller::start_round()
{
    ++Round_Number;
    game().current_level().count_round();
    game().the<AI>().New_Round = true;
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        carrier.Just_Created = true;
    }
    if (carrier_of(game(), Side::Player1) != nullptr && carrier_of(game(), Side::Player2) != nullptr) {
        for (obj_Aircraft& aircraft : game().all<obj_Aircraft>()) {
            aircraft.scr_Aircraft_Return_Ready();
        }
    }
}

void obj_Turn_Controller::enter_tactical_phase()
{
    start_round();
    New_Turn = First_Turn = true;
    Waiting_For_Turn_To_End = false;
    Turn_Counter = 0;
    alarm[opening_guard_alarm] = opening_guard;
    game().the<AI>().run_in(1);
    dismiss_fast_forward(game());
    if (auto* bar = game().first<obj_Tactical_GUI>()) {
        bar->Pressed = false;
    }

    Player1_Turns = Player1_Total_Turns;
    Player2_Turns = Player2_Total_Turns;
    if (game().in_room(rm_lvl_1_1)) {
        Player2_Turns = tutorial_enemy_moves;
    } else if (game().in_room(rm_lvl_4_5)) {
        Player2_Turns = final_battle_enemy_moves;
    }
    // This only tells in later rounds. Every tank counts for the player too.
    cap_moves_per_round(game().count<obj_Tank>());

    pay_income();
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        ship.prepare_for_round();
    }
    refresh_threats();
}

void obj_Turn_Controller::pay_income()
{
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        carrier.Ready =
            std::floor(carrier.Ready + carrier.Turn_Ready + income_handicap(game(), carrier.Player_Side));
        if (carrier.Player_Side == Side::Player2) {
            game().create<obj_Reclaim_Ready>(carrier.position(), Side::Player2, carrier.Turn_Ready);
        }
    }
}

void obj_Turn_Controller::begin_turn()
{
    New_Turn = false;
    Turn_Counter = 0;
    game().the<obj_Board_Controller>().Refresh_Circle_Array = true;
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        ship.scr_Destroy_Target_Node();
    }
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        carrier.watch_for_threats();
    }
    if (auto* bar = game().first<obj_Tactical_GUI>()) {
        bar->Confirm = false;
    }

    // The turn has passed already, so the move is charged to the side that no longer has it.
    if (!std::exchange(First_Turn, false)) {
        int& moves_left = game().battle().Turn == Side::Player1 ? Player2_Turns : Player1_Turns;
        moves_left = std::max(moves_left - 1, 0);
    }
    choose_mover();
    if (game().battle().Turn == Side::Player2) {
        game().the<AI>().run_in(pace_of(game()).enemy_move);
    }
}

void obj_Turn_Controller::choose_mover()
{
    // A replay counts one ship more, which leaves a spare move to be given up with END TURN.
    const int player_moves = count_fleet(game(), Side::Player1).movable + (game().scr_Mission_True() ? 0 : 1);
    const int enemy_moves = count_fleet(game(), Side::Player2).movable;
    Player1_Turns = std::min(Player1_Turns, player_moves);
    Player2_Turns = std::min(Player2_Turns, enemy_moves);

    Side& mover = game().battle().Turn;
    const bool player_is_out = Player1_Turns <= 0;
    const bool enemy_is_out = Player2_Turns <= 0;
    if (player_is_out && enemy_is_out) {
        // This decides who opens the next round.
        mover = player_moves == 0 && enemy_moves > 0 ? Side::Player2 : Side::Player1;
        if (alarm[end_tactical_alarm] <= 0) {
            alarm[end_tactical_alarm] = pace_of(game()).phase_end;
        }
    } else if (player_is_out) {
        mover = Side::Player2;
    } else if (enemy_is_out) {
        mover = Side::Player1;
    }
}

void obj_Turn_Controller::end_tactical_phase()
{
    const bool awaits_hint = game().in_room(rm_lvl_1_1) && !game().info().Popup_Sent[HINT_ENEMY_CARRIER];
    if (awaits_hint || game().any<obj_Tutorial_Popup>()) {
        alarm[end_tactical_alarm] = hint_wait;
    } else if (scr_AI_Anyone_Moving(game())) {
        // Something set off after the last move was charged, such as a tank driving in.
        alarm[end_tactical_alarm] = 1;
    } else {
        begin_phase(Battle_Phase::Squadron);
    }
}

void obj_Turn_Controller::refresh_threats()
{
    scr_Tactical_Target_Reset(game());
    if (game().phase() == Battle_Phase::Tactical) {
        alarm[threat_alarm] = threat_refresh_time;
    }
}

/// In sudden death no ship moves: the carriers steam one row nearer each other instead.
void obj_Turn_Controller::run_ramming_round()
{
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        ship.wobble.Shaking = false;
    }
    for (const obj_Carriers& carrier : game().all<obj_Carriers>()) {
        if (carrier.Sudden_Death_Distance_To_Travel > 0) {
            return;
        }
    }
    begin_phase(Battle_Phase::Squadron);
}

void obj_Turn_Controller::enter_ramming_round()
{
    Player1_Deployed = Player2_Deployed = false;
    dismiss_fast_forward(game());
    game().destroy_all<obj_AI_Finger>();
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        carrier.wobble.Shaking = false;
        carrier.Ready += ramming_income_factor * carrier.Turn_Ready;
        carrier.Sudden_Death_Distance_To_Travel = y_Quad_Height;
    }
    if (auto* enemy = game().first<obj_AI_Carrier>()) {
        enemy->Choose_A_Squad = true;
    }
}

#pragma once

#include "battlefield/edge_glow.hpp"
#include "core/game.hpp"

class obj_Pre_Squad;
class Target_Proxy;

/// Leads a battle through its rounds: live, tactical, squadron and deploy phase, and live again.
class obj_Turn_Controller : public obj_Battle {
public:
    bool New_Mode = true;                 ///< The current phase has yet to be entered.
    bool New_Turn = true;                 ///< The next mover is to be chosen as soon as no ship moves.
    bool Waiting_For_Turn_To_End = false; ///< The side on the move has committed itself.
    int Turn_Counter = 0;                 ///< Steps for which the enemy has let its move wait.

    int Player1_Total_Turns = 0; ///< Moves to a round.
    int Player2_Total_Turns = 0;
    int Player1_Turns = 0; ///< Moves left in this round.
    int Player2_Turns = 0;

    int Round_Number = 0; ///< Tactical phases begun.
    int Live_Timer = 0;
    int Live_Timer_Full = 0;
    int Battle_Timer = 0; ///< Ticks about once a second.

    bool Player1_Deployed = false;
    bool Player2_Deployed = false;
    Handle<obj_Pre_Squad> Current_Pre_Squad;
    Handle<Target_Proxy> Primary_Target; ///< What the player's guns shoot at first.

    /// Changes the phase; its entry runs on this object's next step.
    void begin_phase(Battle_Phase phase);

private:
    enum Turn_Alarm : std::uint8_t { end_tactical_alarm, opening_guard_alarm, threat_alarm };

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    void tick_battle_clock();
    void offer_surrender();
    bool awaits_helicopter_hint() const;
    void run_phase();
    void enter_phase();
    void continue_phase();

    void enter_live_phase();
    void run_live_phase();
    void enter_squadron_phase();
    void run_squadron_phase();
    void enter_deploy_phase();

    // In tactical_phase.cpp.
    void cap_moves_per_round(int extra_player_ships);
    void start_round();
    void enter_tactical_phase();
    void pay_income();
    void run_tactical_phase();
    void begin_turn();
    void choose_mover();
    void end_tactical_phase();
    void refresh_threats();
    void run_ramming_round();
    void enter_ramming_round();

    bool Initialized = false;
    bool First_Round = true; ///< Until the first live phase has begun.
    bool First_Turn = true;  ///< No move has been made yet, so none is charged.
    bool Moving_Shipsies = false;
    int Live_End_Counter = 0; ///< Steps of this live phase with nothing in the air.
    int Battle_Ticker = 0;
    Edge_Glow glow;
};

/// Commits the move of the side whose turn it is: the turn passes once nothing moves.
void commit_move(Game& game);

/// Passes the turn to the other side, if the side on the move has committed itself.
void scr_Turn_Ends(Game& game);

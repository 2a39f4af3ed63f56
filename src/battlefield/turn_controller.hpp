#pragma once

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

    int Round_Number = 0;    ///< Tactical phases begun.
    bool First_Round = true; ///< Until the first live phase has begun.
    int Live_Timer = 0;
    int Live_Timer_Full = 0;
    int Battle_Timer = 0; ///< Ticks about once a second.

    bool Player1_Deployed = false;
    bool Player2_Deployed = false;
    Handle<obj_Pre_Squad> Current_Pre_Squad;
    Handle<Target_Proxy> Primary_Target; ///< What the player's guns shoot at first.

    /// Changes the phase; its entry runs on this object's next step.
    void begin_phase(Battle_Phase phase);
};

/// Passes the turn to the other side, if the side on the move has committed itself.
void scr_Turn_Ends(Game& game);

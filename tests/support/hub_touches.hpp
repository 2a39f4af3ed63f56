#pragma once

#include "support/game_rig.hpp"

class obj_Match_Ender;
class obj_Power_Up_Node;
class obj_Rectangle_Button;
class obj_Tech_Node;

// The player's part between battles. Each throws if the game does not let it happen.

void wait_for_results(Game_Rig& rig);

/// Sinks the loser's carrier, and waits for the results.
obj_Match_Ender& decide_battle(Game_Rig& rig, Side winner);

/// Waits until the results' OK can be pressed, and presses it.
void press_results_ok(Game_Rig& rig);

/// Presses OK through whatever pages of the results are left.
void leave_results(Game_Rig& rig);

/// A short cut from Mission Control to the Arms Race.
void open_arms_race(Game_Rig& rig, const Battle_Plan& plan);

obj_Tech_Node& tap_node(Game_Rig& rig, Kind type);
obj_Power_Up_Node& tap_node(Game_Rig& rig, Power_Up power_up);

/// Waits until the button is there and takes presses, and taps it.
void tap_when_ready(Game_Rig& rig, const Handle<obj_Rectangle_Button>& button);

#pragma once

#include "support/game_rig.hpp"

class obj_Squadron;

/// The squadron whose path is being asked for, or null.
obj_Squadron* squadron_on_radar(const Game& game);

// The player's part in a battle, played by touches alone. Each throws if the game does not let it happen.

/// Waits for a hint, and taps it away.
void close_hint(Game_Rig& rig);

/// Waits for a message, and takes it through to its end.
void read_message(Game_Rig& rig);

/// Waits for the tactical phase, and passes the player's moves until it is over.
void pass_tactical_phase(Game_Rig& rig);

/// Waits for the launch bar, and taps its buttons so many times.
void queue_aircraft(Game_Rig& rig, int fighters, int bombers);

/// Taps the ready counter as soon as it answers, and waits for the radar.
void open_radar(Game_Rig& rig);

/// Drags the handle through these points of the board.
void draw_flight_path(Game_Rig& rig, std::vector<Point> points);

void press_deploy(Game_Rig& rig);

/// All of a round up to the start of its live phase.
void launch_squadron(Game_Rig& rig, int fighters, int bombers, const std::vector<Point>& path);

#pragma once

#include "support/game_rig.hpp"

/// A tap, hold, drag, right press or pause, anywhere on or off the screen. It leaves no finger down.
void make_random_gesture(Game_Rig& rig, Random& random);

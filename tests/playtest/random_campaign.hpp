#pragma once

#include "support/game_rig.hpp"

inline bool one_in(Random& random, int chances)
{
    return random.integer(1, chances) == 1;
}

/// Leaves the save of a campaign that has come as far as `level`, with a fleet, technology and stores picked
/// at random, and starts the game again.
void save_random_campaign(Game_Rig& rig, Random& random, Level_Kind level, Difficulty_Level difficulty);

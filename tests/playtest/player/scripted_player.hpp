#pragma once

#include "support/game_rig.hpp"

/// Plays the game as a person would: it reads what is on the screen, and acts by touches alone.
/// It can take over at any moment, provided that no finger is down.
class Scripted_Player {
public:
    explicit Scripted_Player(Game_Rig& rig, Difficulty_Level difficulty = DIFFICULTY_EASY);

    /// Makes the next sensible gesture, or waits a moment. At least one frame passes.
    void act();

private:
    Game_Rig& rig;
    Difficulty_Level difficulty;
};

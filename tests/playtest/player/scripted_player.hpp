#pragma once

#include "playtest/player/itinerary.hpp"
#include "support/game_rig.hpp"

/// Plays the game as a person would: it reads the state of play, and acts by touches alone.
/// It can take over at any moment, provided that no finger is down.
class Scripted_Player {
public:
    /// On the title screen it picks `difficulty`, or Easy while Hard is still to be earned.
    explicit Scripted_Player(Game_Rig& rig, Difficulty_Level difficulty = DIFFICULTY_EASY);

    /// Makes the next sensible gesture, or waits a moment. At least one frame passes.
    void act();

    /// In Mission Control it starts the level on show, and not the one that would serve the campaign best.
    bool takes_any_level = false;

private:
    void play_title_screen();
    void play_campaign_screen();
    void play_mission_control();

    Game_Rig& rig;
    Difficulty_Level difficulty;
    Itinerary itinerary; ///< All that it remembers from one gesture to the next.
};

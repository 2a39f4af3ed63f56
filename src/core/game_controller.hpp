#pragma once

#include "core/game.hpp"

#include <optional>

/// Lives for the whole run: starts or loads the campaign, changes between its screens and directs the music.
class obj_Game_Controller : public Game_Object {
public:
    Screen_Mode Mode = Screen_Mode::None;
    Screen_Mode Previous_Mode = Screen_Mode::None;
    bool Initialize = true; ///< The mode has changed, and the next step will enter it.

    bool Paused = false; ///< A hint is open.
    bool g_Sound_On = true;
    bool g_Tutorial_On = true; ///< Until the first battle of a new game is over.

    // The title screen sets the difficulty, and then one of the two requests.
    Difficulty_Level Difficulty = DIFFICULTY_EASY;
    bool Start_Game = false;
    bool Load_Game = false;
    bool Game_Started = false;

    Voice g_Current_Song = Voice::None;
    bool Tutorial_Music_On = true; ///< The title song plays on through the tutorial battle.
    bool Make_Ocean_Sounds = true;

    bool Simulator_Debriefed = false; ///< The current replay's objective has been read.

    /// On its next step the controller tears down the current screen and enters this one.
    void change_mode(Screen_Mode mode);

    void mute_effects_for(int steps);

private:
    void on_create() override;
    void on_alarm(int index) override;
    void step() override;

    void create_campaign();
    void start_new_game();
    void begin_loading();
    void finish_loading();

    void run_mode();
    void leave_previous_mode();
    void leave_results();
    void leave_arms_race();
    void enter_mode();
    void enter_setup();
    void enter_battle();
    void enter_arms_race();
    void enter_mission_control();

    void play_song(const Sound& song, const Playback& playback);
    std::optional<Side> battle_winner() const;
    void play_jingle_once_decided();
    void sound_wave();

    bool jingle_played = false;
};

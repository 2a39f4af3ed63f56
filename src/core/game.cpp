/*
 * Sets up the game's world and gives its objects short ways to reach the long-lived ones, the
 * current level and the battle. Most answers are read afresh from those objects on each call; the
 * battle's shared state is the one thing owned here.
 */
#include "core/game.hpp"

#include "battlefield/battle.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/screen.hpp"

Game::Game(const Devices& devices) : World(devices, {x_Resolution, y_Resolution})
{
    // Must come before the first room, because phase() and battle() follow the pointer without
    // testing it.
    clear_battle();
    enter_room(rm_init);
}

// Defined here, where Battle is a complete type that the unique_ptr can delete.
Game::~Game() = default;

obj_Game_Controller& Game::controller() const
{
    return the<obj_Game_Controller>();
}

obj_Game_Info& Game::info() const
{
    return the<obj_Game_Info>();
}

obj_Player1& Game::player1() const
{
    return the<obj_Player1>();
}

obj_Player2& Game::player2() const
{
    return the<obj_Player2>();
}

Player_Record& Game::player(Side side) const
{
    if (side == Side::Player1) {
        return player1();
    }
    return player2();
}

Level_Record& Game::current_level() const
{
    Level_Record* const record = find_level(info().g_Current_Level);
    if (record == nullptr) {
        throw std::logic_error("the current level has no record");
    }
    return *record;
}

// Searches the live records, and returns null when none is of that kind.
Level_Record* Game::find_level(Level_Kind level) const
{
    for (Level_Record& record : all<Level_Record>()) {
        if (record.kind() == level) {
            return &record;
        }
    }
    return nullptr;
}

void Game::clear_battle()
{
    // The old battle is destroyed here, so references taken from battle() earlier no longer hold.
    current_battle = std::make_unique<Battle>(*this);
}

Screen_Mode Game::mode() const
{
    return controller().Mode;
}

Battle_Phase Game::phase() const
{
    return current_battle->Battle_Mode;
}

bool Game::paused() const
{
    return controller().Paused;
}

bool Game::is_current_level(Level_Kind level) const
{
    return info().g_Current_Level == level;
}

bool Game::scr_Mission_True() const
{
    // The results keep their own answer, since committing a win completes the level under them.
    if (const auto* results = first<obj_Match_Ender>()) {
        return results->Miss_True;
    }
    // A level already completed is being replayed.
    return current_level().Level_State != LEVEL_COMPLETE;
}

void Game::play_if_sound_on(const Sound& sound, const Playback& playback) const
{
    if (controller().g_Sound_On) {
        audio().play(sound, playback);
    }
}

Voice Game::scr_RSound(const Sound& sound, int priority, double pitch_spread, double gain)
{
    // A spread of 0.1 gives a pitch between 0.9 and 1.1.
    const double pitch = effects_random.real(1 - pitch_spread, 1 + pitch_spread);
    return audio().play(sound, {.priority = priority, .gain = gain, .pitch = pitch});
}

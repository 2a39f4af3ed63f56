#pragma once

#include "core/kinds.hpp"
#include "platform/audio.hpp"
#include "platform/world.hpp"

#include <memory>

struct Battle;
class Level_Record;
class obj_Game_Controller;
class obj_Game_Info;
class obj_Player1;
class obj_Player2;
class Player_Record;

/// One run of Ready Deck, from the start-up room on: a world that knows its long-lived objects by name.
class Game : public World {
public:
    explicit Game(const Devices& devices);
    ~Game() override;

    obj_Game_Controller& controller() const;

    // These exist from the moment a campaign is started or loaded.
    obj_Game_Info& info() const;
    obj_Player1& player1() const;
    obj_Player2& player2() const;
    Player_Record& player(Side side) const;
    Level_Record& current_level() const;

    /// Null until the campaign map has been shown, for every level but the first.
    Level_Record* find_level(Level_Kind level) const;

    /// What the objects of a battle share. Between battles it is empty, and in no phase.
    Battle& battle() const { return *current_battle; }
    void clear_battle();

    // What nearly every object asks.
    Screen_Mode mode() const;
    Battle_Phase phase() const;
    /// Unlike `phase()` alone, false once the results have come up over the board.
    bool in_battle(Battle_Phase wanted) const { return mode() == Screen_Mode::Battle && phase() == wanted; }
    bool paused() const;
    bool is_current_level(Level_Kind level) const;

    /// Whether the current level's battle is its first play, and not a simulator replay.
    bool scr_Mission_True() const;

    /// Plays an effect once, unless effects are muted.
    void play_if_sound_on(const Sound& sound, const Playback& playback = {}) const;

    /// Plays an effect once, muted or not, at a random pitch within `pitch_spread` of its own.
    Voice scr_RSound(const Sound& sound, int priority, double pitch_spread, double gain = 1);

private:
    std::unique_ptr<Battle> current_battle;
};

/// The base of every object kind of the game.
class Game_Object : public Object {
public:
    Game& game() const { return static_cast<Game&>(world()); }
};

/// The family of everything that is torn down with a battle.
class obj_Battle : public Game_Object {};

/// The family of passing effects, which every change of the screen mode sweeps away.
class obj_Particles : public Game_Object {};

#pragma once

#include "core/fleet_entry.hpp"
#include "core/game.hpp"
#include "support/rig.hpp"

#include <vector>

/// A battle to begin a test in.
struct Battle_Plan {
    Level_Kind level = Level_Kind::obj_lvl_1_4;
    Difficulty_Level difficulty = DIFFICULTY_EASY;
    int stars = 0;                  ///< With any, the battle is a simulator replay.
    std::vector<Fleet_Entry> fleet; ///< The player's ships, where they stand.
    bool hints = false;             ///< Whether hints and messages are still to be shown.

    /// Runs before the battle room is entered: the place to hand out scrap, technology or power-ups.
    std::function<void(Game&)> prepare;
};

/// Runs the whole game from start-up, with short cuts into the middle of a campaign.
/// A short cut that does not arrive throws.
class Game_Rig : public Rig {
public:
    explicit Game_Rig(const Rig_Options& options = {});

    Game& game() const { return static_cast<Game&>(world()); }

    /// What the title screen asks for when there is no save, and when there is one.
    void new_game(Difficulty_Level difficulty = DIFFICULTY_EASY);
    void load_game(Difficulty_Level difficulty = DIFFICULTY_EASY);

    /// Mission Control, with every level before the plan's won.
    void open_map(const Battle_Plan& plan = {});

    /// The match setup, taking taps. The plan's fleet is the carried fleet, still to be placed.
    void open_setup(const Battle_Plan& plan = {});

    /// The first live phase, with the carrier on station and every unit registered.
    void open_battle(const Battle_Plan& plan = {});

    void wait_for(const std::function<bool()>& done, std::string_view what, int limit = 5000);
    void wait_for(Battle_Phase phase);

    void tap_quad(Quad quad) { tap(over(center_of(quad))); }

private:
    void enter_battle_room(Level_Kind level);
};

#pragma once

#include "battlefield/board.hpp"
#include "core/data/campaign_tables.hpp"
#include "core/fleet_entry.hpp"
#include "core/game.hpp"
#include "core/kinds.hpp"

#include <string>
#include <vector>

class Battle_Unit;
class obj_Ships;

inline constexpr int most_stars = 3;

/// One level of the campaign: the enemy it fields, what it pays, and how far the player has got with it.
/// It stands where its marker is on the chart, and lives until the game restarts.
class Level_Record : public Game_Object, public Level_Settings {
public:
    explicit Level_Record(Level_Kind kind) : Level_Settings(level_settings(kind)), level_kind(kind) {}

    Level_Kind kind() const { return level_kind; }

    Level_Progress Level_State = LEVEL_LOCKED;
    bool Animate_Unlock = false; ///< From its unlocking until another level is chosen.
    std::string Mission_Name;    ///< Its number inside its world.

    // Its battle.
    std::vector<Fleet_Entry> Ships;
    std::vector<Fleet_Entry> Fortified_Guns;
    std::vector<Handle<Battle_Unit>> Spawned_Ships; ///< The match start fills it, in the order of `Ships`.
    const Sprite* Sprite_Change = nullptr;          ///< The base that stands in for the enemy carrier.
    double Sprite_Angle = 0;
    double Sprite_Scale = 1;
    Quad_Map<bool> Island_Grid;
    bool Ship_Has_Been_Moved = false; ///< Level 1-3 hints at moving a ship until one has been.

    /// The ship spawned from a row of `Ships`, counted from 1. Null if it has sunk or there is no such row.
    obj_Ships* spawned_ship(int row) const;

    // Its stars, and the objective in play.
    int Objective_Complete = 0;
    Objective_Code Current_Objective = OBJECTIVE_ASSIGNED_FLEET;
    int Current_Objective_Limit = 1;
    int Current_Objective_N = 0;
    bool Objective_Failure = false;

    /// What earns a star, 1..3: the briefing, then the two replay objectives. Empty for any other number.
    std::string Mission_Objective(int star) const;

    void scr_Level_Objective_Complete();
    void scr_Level_Objective_Reset();
    void scr_Objective_Lost() { Objective_Failure = true; }

    /// Sets the stars, and brings the objective of the next one into play.
    void set_stars(int stars);

    // What happens in battle. Each counts only against an objective that cares about it.
    void count_ship_lost();
    void count_aircraft_lost();
    void count_round();
    void count_carrier_damage();

    bool is_about_to_send_message() const { return alarm[message_alarm] > 0; }

private:
    static constexpr int message_alarm = 0;

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;

    void check_objective();
    void announce_when_open();
    void weaken_first_opponents();

    Level_Kind level_kind;
    bool Message_Sent = false;
};

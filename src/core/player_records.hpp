#pragma once

#include "core/data/balance.hpp"
#include "core/data/power_ups.hpp"
#include "core/data/tech_tree.hpp"
#include "core/fleet_entry.hpp"
#include "core/game.hpp"

#include <array>
#include <optional>
#include <vector>

/// The most scrap, oil or experience that the player comes out of a battle with.
inline constexpr int resource_cap = 9999;
inline constexpr int largest_carried_fleet = 15;

/// What either side keeps from battle to battle.
class Player_Record : public Game_Object {
public:
    Tech_Table<Tech_Record> My_Tech_Tree;
    bool Need_Level_Up = false; ///< The Arms Race has a level-up to show.
    double AR_Score = 0;

    int Battles_Won = 0;
    int Ships_Lost = 0;
    int Aircraft_Lost = 0;

    bool owns(Kind kind) const { return My_Tech_Tree[kind].owned; }
    int tech_level(Kind kind) const { return My_Tech_Tree[kind].level; }

protected:
    Player_Record() { persistent = true; }

    void scr_Create_Tech_Tree(int start_level);
};

/// The player's side.
class obj_Player1 : public Player_Record {
public:
    int Scrap = Player_Startup_Scrap;
    int Oil = Player_Startup_Oil;
    int EXP = 0;
    int Science = 0;
    int Command_Level = Player1_Command_Level_Start;
    int Scrap_Factory_Scrap = 0; ///< Waiting to be refined.

    std::vector<Fleet_Entry> Ships;            ///< The survivors of the last mission.
    std::vector<Fleet_Entry> Match_Ships_Lost; ///< Sunk in the current battle.
    Tech_Table<int> Gun_Inventory;

    std::array<int, Weapon_i + 1> Weapon_Inventory{}; ///< Indexed by `Power_Up`.

    // Chosen in the Arms Race for the next mission.
    std::optional<Power_Up> Weapon1_Selected;
    std::optional<Power_Up> Weapon2_Selected;

    // Carried into the current battle, until used up.
    std::optional<Power_Up> Weapon1;
    std::optional<Power_Up> Weapon2;

    int ship_limit() const { return g_Command_Level_Ship_Limit.at(Command_Level); }
    void scr_Add_Weapon(Power_Up power_up) { ++Weapon_Inventory[power_up]; }

private:
    void on_create() override;
};

/// The enemy's side.
class obj_Player2 : public Player_Record {
public:
    int World = 1;

private:
    void on_create() override;
    void step() override;
};

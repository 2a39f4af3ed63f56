#pragma once

#include "core/kinds.hpp"

#include <array>

/// The technologies. Saves know them by row, so the order never changes.
inline constexpr std::array g_Tech_Tree{
    Kind::obj_Sub,       Kind::obj_Tank,     Kind::obj_Battleship,      Kind::obj_Cruiser,
    Kind::obj_Destroyer, Kind::obj_Rocket,   Kind::obj_Distance_Cannon, Kind::obj_SAM,
    Kind::obj_AA_Gun,    Kind::obj_Deck_Gun, Kind::obj_Fighter,         Kind::obj_Bomber,
    Kind::obj_Carrier,
};
inline constexpr int g_Tech_Tree_i = g_Tech_Tree.size();

inline constexpr int highest_tech_level = 3;
inline constexpr int highest_command_level = 4;
inline constexpr int last_world = 4;

/// The row of a technology, from 1. A kind that is no technology gets the first row.
constexpr int Tech(Kind kind)
{
    int row = g_Tech_Tree_i;
    while (row > 1 && g_Tech_Tree[row - 1] != kind) {
        --row;
    }
    return row;
}

/// A value for each technology.
template <typename T>
class Tech_Table {
public:
    T& operator[](Kind kind) { return rows[Tech(kind) - 1]; }
    const T& operator[](Kind kind) const { return rows[Tech(kind) - 1]; }

private:
    std::array<T, g_Tech_Tree.size()> rows{};
};

/// How far one side has come with one technology.
struct Tech_Record {
    bool owned = false;
    bool prerequisite_met = false;
    int level = 0;
};

/// The level that the enemy works towards in a world 1..4.
int g_World_Tech(Kind kind, int world, Difficulty_Level difficulty);

/// The highest level that the player may reach at a command level 0..4. At 0 it cannot be researched.
int g_Command_Level_Tech(Kind kind, int command_level);

inline constexpr std::array<int, 5> g_Command_Level_Ship_Limit{2, 3, 5, 7, 10};

/// The experience at which each command level gives way to the next.
inline constexpr std::array<int, 6> g_Command_Level_EXP{300, 1000, 3000, 5000, 100'000, 1'000'000'000};

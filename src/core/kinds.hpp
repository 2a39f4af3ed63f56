#pragma once

#include <cstdint>

/// Names a unit or gun kind in tables. "No kind" is an empty `std::optional`.
enum class Kind : std::uint8_t {
    obj_Carrier,
    obj_AI_Carrier,
    obj_Destroyer,
    obj_Cruiser,
    obj_Battleship,
    obj_Tank,
    obj_Sub,
    obj_Fortified_AA_Gun,
    obj_Power_Plant,
    obj_Fighter,
    obj_Bomber,
    obj_Helicopter,
    obj_Deck_Gun,
    obj_AA_Gun,
    obj_SAM,
    obj_Distance_Cannon,
    obj_Rocket,
};

/// Player1 is the player, Player2 the enemy.
enum class Side : std::uint8_t { Player1, Player2 };

constexpr Side opponent_of(Side side)
{
    return side == Side::Player1 ? Side::Player2 : Side::Player1;
}

/// Each level's value is its position in the campaign, from 1.
enum class Level_Kind : std::uint8_t {
    // clang-format off
    obj_lvl_1_1 = 1, obj_lvl_1_2, obj_lvl_1_3, obj_lvl_1_4, obj_lvl_1_5,
    obj_lvl_2_1, obj_lvl_2_2, obj_lvl_2_3, obj_lvl_2_4, obj_lvl_2_5,
    obj_lvl_3_1, obj_lvl_3_2, obj_lvl_3_3, obj_lvl_3_4, obj_lvl_3_5, obj_lvl_3_6,
    obj_lvl_4_1, obj_lvl_4_2, obj_lvl_4_3, obj_lvl_4_4, obj_lvl_4_5,
    // clang-format on
};

inline constexpr int Levels_Array_i = 21;

constexpr int scr_Levels_Array_Lookup(Level_Kind level)
{
    return static_cast<int>(level);
}

/// The level at a campaign position in 1..21.
constexpr Level_Kind level_at(int position)
{
    return static_cast<Level_Kind>(position);
}

enum Difficulty_Level : std::uint8_t { DIFFICULTY_EASY = 1, DIFFICULTY_HARD };

enum Power_Up : std::uint8_t {
    WEAPON_SHIP_REPAIR = 1,
    WEAPON_AFTERBURNER,
    WEAPON_FIREBOMB,
    WEAPON_DECOY_FLARES,
    WEAPON_MOAB,
    WEAPON_SCRAP_REBUILDER,
    WEAPON_SCRAP_FACTORY,
};

enum Level_Progress : std::uint8_t { LEVEL_LOCKED, LEVEL_UNLOCKED, LEVEL_COMPLETE };

enum Objective_Code : std::uint8_t {
    OBJECTIVE_ASSIGNED_FLEET,
    OBJECTIVE_MAX_LOSSES,
    OBJECTIVE_MAX_ROUNDS,
    OBJECTIVE_SINK_ALL,
    OBJECTIVE_NO_FIGHTERS,
    OBJECTIVE_MAX_SHIP_LOSSES,
    OBJECTIVE_SINK_ALL_NO_SHIP_LOSSES,
    OBJECTIVE_NO_CARRIER_DAMAGE,
    OBJECTIVE_MAX_AIRCRAFT_LOSSES,
};

enum class Screen_Mode : std::uint8_t { None, Setup, Battle, Match_End, Arms_Race, Mission_Control };

enum class Battle_Phase : std::uint8_t { None, Live, Tactical, Squadron, Deploy };

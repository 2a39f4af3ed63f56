#pragma once

#include "core/kinds.hpp"
#include "core/screen.hpp"

// Timing and movement. Times are in frames, speeds in pixels or degrees a frame.
inline constexpr int Battle_FPS = 35;
inline constexpr int g_Round_Timer = Battle_FPS * 15;
inline constexpr double Air_Speed = 4;
inline constexpr double Ship_Move_Speed = 3;
inline constexpr double Ship_Rotation_Speed = 6;
inline constexpr double g_Fuel_Distance = 1500;
inline constexpr int Fighter_Reload_Time = 45;
inline constexpr int Fighter_Reload_Ammo_Time = 90;
inline constexpr double g_Ramming_Speed = 1;

// Bombs and missiles. Chances are in percent.
inline constexpr double Bomb_Surface_Damage = 125;
inline constexpr double Bomb_Surface_Minimum_Damage = 125;
inline constexpr double Bomb_Crit_Chance = 0;
inline constexpr double Missile_Air_Damage = 80;
inline constexpr double Missile_Air_Minimum_Damage = 30;
inline constexpr double Missile_Air_Crit_Chance = 35;
inline constexpr double Missile_Surface_Damage = 10;
inline constexpr double Missile_Surface_Minimum_Damage = 5;
inline constexpr double Missile_Surface_Crit_Chance = 5;
inline constexpr double g_Bomber_Radius = 60;

/// Doubled on Hard.
inline constexpr double Helicopter_HP = 90;

// Ready points, scrap and rewards.
inline constexpr int Fighter_Ready_Cost = 1;
inline constexpr int Bomber_Ready_Cost = 3;
inline constexpr double Ready_Return_Proportion = 0.5;
inline constexpr int Carrier_Scrap_Value = 75;
inline constexpr int Player2_Levelup_Chance = 80;
inline constexpr double Replay_Random_Min = 1.2;

/// The share of a won battle's scrap that the Scrap Factory stores.
inline constexpr double Scrap_Factory_Nurf = 0.5;
/// The factor on scrap rewards once the first world is won.
inline constexpr double Post_W1_Scrap_Boost = 0.5;

/// The chance, in percent, that a gun of a sunk ship is salvaged.
constexpr int g_Gun_Drop_Chance(Difficulty_Level difficulty)
{
    return difficulty == DIFFICULTY_EASY ? 30 : 20;
}

// What the player starts a campaign with.
inline constexpr int Player_Startup_Oil = 0;
inline constexpr int Player_Startup_Scrap = 0;
inline constexpr int Player1_Command_Level_Start = 0;

// Sight, in quadrant widths.
inline constexpr double g_Carrier_Sight = 2.5;
inline constexpr double g_Ship_Sight = 1.5;
inline constexpr double g_Plane_Sight = 3;

// Shadows.
inline constexpr double g_xShadow = -0.0025 * x_Resolution;
inline constexpr double g_yShadow = 0.005 * y_Resolution;
inline constexpr double g_Shadow_Scale = 1.1;
inline constexpr double g_Shadow_Dark = 0.3;

// The layers of a battle, from the bottom up.
inline constexpr double g_Depth_Sub_Surface = 1;
inline constexpr double g_Depth_Surface = 0;
inline constexpr double g_Depth_Gun = -1;
inline constexpr double g_Depth_Projectile = -2;
inline constexpr double g_Depth_Air = -3;

#pragma once

#include "core/kinds.hpp"

#include <array>

struct Sprite;

/// What the Arms Race shows of a ship, gun, aircraft or carrier.
struct Type_Info {
    const char* name;
    const char* description;
    const Sprite* icon;
    int oil_price;
};

struct Ship_Info {
    Type_Info type;
    const Sprite* sprite;
    int full_hp;
    int hp_levelup; ///< Added for each tech level of its side.
    int scrap_cost;
    int scrap_value;
    int cool_down;     ///< Turns of rest after a move.
    int move_distance; ///< In quadrants.
    int gun_slots;
    /// Along the hull from its centre, in pixels of the unscaled sprite.
    std::array<double, 3> gun_slot_offsets;
};

/// A gun at one upgrade level. Ranges are in pixels and times in frames.
struct Gun_Info {
    Type_Info type;
    int buy_scrap_cost = 0;
    double surface_range = 0;
    double air_range = 0;
    double surface_damage = 0;
    double surface_minimum_damage = 0;
    double air_damage = 0;
    double air_minimum_damage = 0;
    int reload_time = 0; ///< Between bursts.
    double surface_accuracy = 0;
    double air_accuracy = 0;
    double crit_chance = 0;
    int shots_per_round = 0;
    int shot_round_time = 0; ///< Between the shots of a burst.
};

inline constexpr std::array g_Ship_Types{Kind::obj_Destroyer, Kind::obj_Cruiser, Kind::obj_Battleship,
                                         Kind::obj_Tank, Kind::obj_Sub};
inline constexpr std::array g_Gun_Types{Kind::obj_Deck_Gun, Kind::obj_AA_Gun, Kind::obj_SAM,
                                        Kind::obj_Distance_Cannon, Kind::obj_Rocket};

bool is_ship(Kind kind);
bool is_gun(Kind kind);

// These three throw when asked about a kind that they do not describe.

/// For every kind of the tech tree.
Type_Info scr_Lookup(Kind kind);
const Ship_Info& ship_info(Kind ship);
Gun_Info gun_info(Kind gun, int level = 1);

// By tech level.
inline constexpr std::array<int, 6> Carrier_HP{249, 400, 700, 900, 1000, 1100};
inline constexpr std::array<int, 6> g_Carrier_Ready_Turn{3, 4, 5, 6, 7, 8};
inline constexpr std::array<int, 6> Fighter_HP{35, 75, 90, 125, 100, 110};
inline constexpr std::array<int, 6> Fighter_Ammo{2, 3, 4, 4, 5, 6};
inline constexpr std::array<int, 6> Bomber_HP{50, 80, 135, 150, 135, 135};

/// The player's carrier keeps the hit points of this level, however far it is upgraded.
inline constexpr int Carrier_HP_Level = 1;

/// Ship moves in a round: the player's by command level, the enemy's by world.
inline constexpr std::array<int, 5> g_Turns{3, 4, 5, 6, 7};

/*
 * Describes the carrier, aircraft, ships and guns by constant figures and finds them by kind.
 * Carrier, aircraft and ship figures are fixed constants, whereas a gun's are computed for the
 * upgrade level asked for. The general lookup takes the shared part of either description, so it
 * rests on the ship and gun lookups. A new ship or gun therefore needs its figures, a case in its
 * switch and an entry in the matching list of kinds.
 */
#include "core/data/unit_types.hpp"

#include "assets.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr Type_Info g_Carrier_Info{
    .name = "CARRIER",
    .description = "Deploys aircraft from sea",
    .icon = &spr_Carrier_Icon,
    .oil_price = 200,
};

constexpr Type_Info g_Fighter_Info{
    .name = "FIGHTER JET",
    .description = "Intercepts airborn targets",
    .icon = &spr_Fighter_Icon,
    .oil_price = 180,
};

constexpr Type_Info g_Bomber_Info{
    .name = "BOMBER",
    .description = "Bombs surface targets",
    .icon = &spr_Bomber_Icon,
    .oil_price = 190,
};

// One slot in the middle of the hull. The offsets array has room for three, and the entries not
// given are filled with 0, so gun_slots tells how many of them count.
constexpr Ship_Info g_Destroyer_Info{
    .type = {.name = "DESTROYER",
             .description = "One gun Ship",
             .icon = &spr_Destroyer_Icon,
             .oil_price = 150},
    .sprite = &spr_Destroyer,
    .full_hp = 400,
    .hp_levelup = 80,
    .scrap_cost = 50,
    .scrap_value = 30,
    .cool_down = 0,
    .move_distance = 2,
    .gun_slots = 1,
    .gun_slot_offsets = {0},
};

// Two slots, 140 pixels to either side of the centre. The third offset is a filled-in 0 and not a
// slot amidships.
constexpr Ship_Info g_Cruiser_Info{
    .type = {.name = "CRUISER", .description = "2 gun ship.", .icon = &spr_Cruiser_Icon, .oil_price = 150},
    .sprite = &spr_Cruiser,
    .full_hp = 700,
    .hp_levelup = 100,
    .scrap_cost = 200,
    .scrap_value = 100,
    .cool_down = 2,
    .move_distance = 3,
    .gun_slots = 2,
    .gun_slot_offsets = {-140, 140},
};

// Fills the three offsets. They are not symmetrical: the slot at 240 lies farther from the centre
// than the one at -200.
constexpr Ship_Info g_Battleship_Info{
    .type = {.name = "BATTLESHIP",
             .description = "3 gun ship",
             .icon = &spr_Battleship_Icon,
             .oil_price = 250},
    .sprite = &spr_Battleship,
    .full_hp = 2000,
    .hp_levelup = 200,
    .scrap_cost = 500,
    .scrap_value = 300,
    .cool_down = 2,
    .move_distance = 2,
    .gun_slots = 3,
    .gun_slot_offsets = {-200, 0, 240},
};

// The tech tree caps this kind at 0 for both sides, in every world and at every command level.
constexpr Ship_Info g_Tank_Info{
    .type = {.name = "TANK",
             .description = "Armored Land Unit",
             .icon = &spr_Destroyer_Icon,
             .oil_price = 150},
    .sprite = &spr_Tank,
    .full_hp = 150,
    .hp_levelup = 1,
    .scrap_cost = 80,
    .scrap_value = 350,
    .cool_down = 0,
    .move_distance = 4,
    .gun_slots = 1,
    .gun_slot_offsets = {0},
};

constexpr Ship_Info g_Sub_Info{
    .type = {.name = "SUB",
             .description = "Stealthy Sea Vessel",
             .icon = &spr_Destroyer_Icon,
             .oil_price = 150},
    .sprite = &spr_Sub,
    .full_hp = 350,
    .hp_levelup = 1,
    .scrap_cost = 80,
    .scrap_value = 200,
    .cool_down = 2,
    .move_distance = 4,
    .gun_slots = 1,
    .gun_slot_offsets = {0},
};

// Strikes both surface and air. Damage grows with the level while range and reload stay fixed:
// surface 30 and air 31 at level 1, 60 and 43 at level 3. The sums start from a double because
// braces refuse to narrow a variable int to a double member.
constexpr Gun_Info g_Deck_Gun_Info(int level)
{
    return {
        .type = {.name = "DECK GUN",
                 .description = "Strikes Surface & Air",
                 .icon = &spr_Deck_Gun_Icon,
                 .oil_price = 100},
        .buy_scrap_cost = 0,
        .surface_range = 100,
        .air_range = 100,
        .surface_damage = 15.0 + 15 * level,
        .surface_minimum_damage = 10,
        .air_damage = 25.0 + 6 * level,
        .air_minimum_damage = 15,
        .reload_time = 90,
        .surface_accuracy = 0.75,
        .air_accuracy = 0.5,
        .crit_chance = 0.1,
        .shots_per_round = 3,
        .shot_round_time = 3,
    };
}

// The surface range and damage are left at their default of 0. Level 1 reaches 205 pixels for 50
// damage, level 3 reaches 235 for 90. Ten shots 5 frames apart make a burst of 45 frames from
// first to last.
constexpr Gun_Info g_AA_Gun_Info(int level)
{
    return {
        .type = {.name = "ANTI AIR GUN",
                 .description = "Attacks air targets",
                 .icon = &spr_AA_Gun_Icon,
                 .oil_price = 130},
        .buy_scrap_cost = 75,
        .air_range = 190.0 + 15 * level,
        .air_damage = 30.0 + 20 * level,
        .air_minimum_damage = 15,
        .reload_time = 15,
        .surface_accuracy = 0.5,
        .air_accuracy = 0.2,
        .crit_chance = 0.1,
        .shots_per_round = 10,
        .shot_round_time = 5,
    };
}

// An upgrade shortens the reload by 10 frames and adds 20 damage: 35 frames and 170 at level 1, 15
// frames and 210 at level 3. The reload would turn negative at level 5, so higher tech levels need
// another formula.
constexpr Gun_Info g_SAM_Info(int level)
{
    return {
        .type = {.name = "SAM MISSILE",
                 .description = "Destroys planes & missiles, upgrades reduce reload time.",
                 .icon = &spr_SAM_Icon,
                 .oil_price = 300},
        .buy_scrap_cost = 400,
        .air_range = 250,
        .air_damage = 150.0 + 20 * level,
        .air_minimum_damage = 100,
        .reload_time = 45 - 10 * level,
        .air_accuracy = 0.9,
        .crit_chance = 0.75,
        .shots_per_round = 3,
        .shot_round_time = 15,
    };
}

// The air figures stay at 0. Upgrades raise both damage and accuracy, from 95 and 0.4 at level 1
// to 135 and 0.6 at level 3.
constexpr Gun_Info g_Distance_Cannon_Info(int level)
{
    return {
        .type = {.name = "ARTILLERY",
                 .description = "Attacks surface targets",
                 .icon = &spr_Distance_Cannon_Icon,
                 .oil_price = 200},
        .buy_scrap_cost = 100,
        .surface_range = 230,
        .surface_damage = 75.0 + 20 * level,
        .surface_minimum_damage = 90,
        .reload_time = 120,
        .surface_accuracy = 0.3 + 0.1 * level,
        .crit_chance = 0.1,
        .shots_per_round = 1,
        .shot_round_time = 2,
    };
}

// Damage stays at 300 on every level; an upgrade takes 20 frames off the reload, which is 220 at
// level 1 and 180 at level 3.
constexpr Gun_Info g_Rocket_Info(int level)
{
    return {
        .type = {.name = "MISSILE",
                 .description = "Attacks surface targets, upgrades reduce reload time.",
                 .icon = &spr_Rocket_Icon,
                 .oil_price = 400},
        .buy_scrap_cost = 250,
        .surface_range = 360,
        .surface_damage = 300,
        .surface_minimum_damage = 100,
        .reload_time = 240 - 20 * level,
        .surface_accuracy = 0.5,
        .crit_chance = 0.3,
        .shots_per_round = 1,
        .shot_round_time = 2,
    };
}

} // namespace

// Carriers are not in the list of ship types, so they give false here.
bool is_ship(Kind kind)
{
    return std::ranges::count(g_Ship_Types, kind) > 0;
}

bool is_gun(Kind kind)
{
    return std::ranges::count(g_Gun_Types, kind) > 0;
}

// Returns a copy, since a gun's description is built for the call and a reference to it would
// dangle.
Type_Info scr_Lookup(Kind kind)
{
    switch (kind) {
    case Kind::obj_Carrier: return g_Carrier_Info;
    case Kind::obj_Fighter: return g_Fighter_Info;
    case Kind::obj_Bomber: return g_Bomber_Info;
    // A kind that is not a listed ship is taken for a gun, and gun_info throws if it is not one.
    // The default level will do, because name, icon and price do not depend on it.
    default: return is_ship(kind) ? ship_info(kind).type : gun_info(kind).type;
    }
}

// The reference is to a constant that lasts as long as the program, so callers may keep it.
const Ship_Info& ship_info(Kind ship)
{
    switch (ship) {
    case Kind::obj_Destroyer: return g_Destroyer_Info;
    case Kind::obj_Cruiser: return g_Cruiser_Info;
    case Kind::obj_Battleship: return g_Battleship_Info;
    case Kind::obj_Tank: return g_Tank_Info;
    case Kind::obj_Sub: return g_Sub_Info;
    default: throw std::invalid_argument("that kind is not a ship");
    }
}

// The level goes into the formulas unchecked; keeping it in range is up to the caller.
Gun_Info gun_info(Kind gun, int level)
{
    switch (gun) {
    case Kind::obj_Deck_Gun: return g_Deck_Gun_Info(level);
    case Kind::obj_AA_Gun: return g_AA_Gun_Info(level);
    case Kind::obj_SAM: return g_SAM_Info(level);
    case Kind::obj_Distance_Cannon: return g_Distance_Cannon_Info(level);
    case Kind::obj_Rocket: return g_Rocket_Info(level);
    default: throw std::invalid_argument("that kind is not a gun");
    }
}

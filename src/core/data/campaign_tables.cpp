#include "core/data/campaign_tables.hpp"

#include "assets.hpp"

#include <array>

namespace {

constexpr std::array<Campaign_Level, Levels_Array_i> campaign{{
    {.world = 1,
     .Mission_Name = "1",
     .second_star = {"Complete with no losses", OBJECTIVE_MAX_LOSSES, 0},
     .third_star = {"Complete in 1 turn.", OBJECTIVE_MAX_ROUNDS, 1}},
    {.world = 1,
     .Mission_Name = "2",
     .second_star = {"Complete in 2 rounds", OBJECTIVE_MAX_ROUNDS, 2},
     .third_star = {"Complete with no losses", OBJECTIVE_MAX_LOSSES, 0}},
    {.world = 1,
     .Mission_Name = "3",
     .second_star = {"Complete with no more than 2 losses", OBJECTIVE_MAX_LOSSES, 2},
     .third_star = {"Complete with no losses", OBJECTIVE_MAX_LOSSES, 0}},
    {.world = 1,
     .Mission_Name = "4",
     .second_star = {"Sink all enemy ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete within 3 rounds", OBJECTIVE_MAX_ROUNDS, 3}},
    {.world = 1,
     .Mission_Name = "5",
     .second_star = {"Complete within 3 rounds", OBJECTIVE_MAX_ROUNDS, 3},
     .third_star = {"Complete with no more than 5 Aircraft Losses", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 5}},
    {.world = 2,
     .Mission_Name = "1",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete without losing any ships", OBJECTIVE_MAX_SHIP_LOSSES, 0}},
    {.world = 2,
     .Mission_Name = "2",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete without losing any ships", OBJECTIVE_MAX_SHIP_LOSSES, 0}},
    {.world = 2,
     .Mission_Name = "3",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, -1},
     .third_star = {"Complete without any damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
    {.world = 2,
     .Mission_Name = "4",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete in 3 Turns", OBJECTIVE_MAX_ROUNDS, 3}},
    {.world = 2,
     .Mission_Name = "5",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete without losing any ships.", OBJECTIVE_MAX_SHIP_LOSSES, 0}},
    {.world = 3,
     .Mission_Name = "1",
     .second_star = {"Complete in 4 Turns", OBJECTIVE_MAX_ROUNDS, 4},
     .third_star = {"Complete without deploying any Fighter Jets", OBJECTIVE_NO_FIGHTERS, 1}},
    {.world = 3,
     .Mission_Name = "2",
     .second_star = {"Complete with Assigned Fleet", OBJECTIVE_ASSIGNED_FLEET, 1},
     .third_star = {"Complete with Assigned Fleet and Less than 10 Losses", OBJECTIVE_MAX_LOSSES, 10}},
    {.world = 3,
     .Mission_Name = "3",
     .second_star = {"Complete without any damage to your carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1},
     .third_star = {"Lose no more than 10 Aircraft", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 10}},
    {.world = 3,
     .Mission_Name = "4",
     .second_star = {"Complete without using Fighters. ", OBJECTIVE_NO_FIGHTERS, 1},
     .third_star = {"Complete in 4 turns", OBJECTIVE_MAX_ROUNDS, 4}},
    {.world = 3,
     .Mission_Name = "5",
     .second_star = {"Complete with Assigned Fleet", OBJECTIVE_ASSIGNED_FLEET, 1},
     .third_star = {"Complete with Assigned Fleet & No fighter jets", OBJECTIVE_NO_FIGHTERS, 1}},
    {.world = 3,
     .Mission_Name = "6",
     .second_star = {"Complete within 4 turns", OBJECTIVE_MAX_ROUNDS, 4},
     .third_star = {"Complete without damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
    {.world = 4,
     .Mission_Name = "1",
     .second_star = {"Complete in less than 4 turns.", OBJECTIVE_MAX_ROUNDS, 5},
     .third_star = {"Complete without any Fighter aircraft.", OBJECTIVE_NO_FIGHTERS, -1}},
    {.world = 4,
     .Mission_Name = "2",
     .second_star = {"Complete without losing more than 4 ships.", OBJECTIVE_MAX_SHIP_LOSSES, 5},
     .third_star = {"Complete without damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
    {.world = 4,
     .Mission_Name = "3",
     .second_star = {"Sink all enemy Ships", OBJECTIVE_SINK_ALL, -1},
     .third_star = {"Complete within 5 turns", OBJECTIVE_MAX_ROUNDS, 6}},
    {.world = 4,
     .Mission_Name = "4",
     .second_star = {"Complete with less than 30 aircraft losses", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 30},
     .third_star = {"Complete with less than 20 aircraft losses", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 20}},
    {.world = 4,
     .Mission_Name = "5",
     .second_star = {"Complete within 6 Turns", OBJECTIVE_MAX_ROUNDS, 7},
     .third_star = {"Complete without damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
}};

constexpr Level_Kind first_level_of_world_3 = Level_Kind::obj_lvl_3_1;

// clang-format off
constexpr std::array<Level_Settings, 11> late_levels{{
    // Oil, science, experience, forced upgrade, next world, minimum scrap, song.
    {140, 0, 160, Kind::obj_Carrier,    {},  300, &snd_Song_16}, // 3-1
    {150, 0, 180, {},                   {},  400, &snd_Song_16}, // 3-2
    {155, 0, 190, Kind::obj_Rocket,     {},  500, &snd_Song_19}, // 3-3
    {160, 0, 200, {},                   {},  700, &snd_Song_16}, // 3-4
    {180, 0, 215, Kind::obj_Sub,        {}, 1000, &snd_Song_19}, // 3-5
    {200, 1, 220, Kind::obj_Battleship, 4,  1200, &snd_Song_7},  // 3-6
    {220, 0, 230, Kind::obj_SAM,        {}, 1300, &snd_Song_20}, // 4-1
    {250, 0, 240, Kind::obj_Battleship, {}, 1400, &snd_Song_20}, // 4-2
    {280, 0, 250, {},                   {}, 1500, &snd_Song_20}, // 4-3
    {300, 0, 260, {},                   {}, 1600, &snd_Song_18}, // 4-4
    {500, 0, 500, {},                   {}, 2000, &snd_Song_43}, // 4-5
}};
// clang-format on

} // namespace

const Campaign_Level& campaign_level(Level_Kind level)
{
    return campaign.at(scr_Levels_Array_Lookup(level) - 1);
}

const Level_Settings* Level_Set(Level_Kind level)
{
    const int row = scr_Levels_Array_Lookup(level) - scr_Levels_Array_Lookup(first_level_of_world_3);
    return row < 0 ? nullptr : &late_levels.at(row);
}

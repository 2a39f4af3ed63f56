/*
 * Holds the fixed data of the campaign in two parallel tables and looks rows up by level. One
 * table has the mission names and star objectives, the other the payouts, the enemy's upgrade, the
 * next world and the song. Both accessors turn a Level_Kind into a row through
 * scr_Levels_Array_Lookup, so the two tables must list the same levels in the same order. Nothing
 * here changes at run time, and the rows are handed out by reference.
 */
#include "core/data/campaign_tables.hpp"

#include "assets.hpp"

#include <array>

namespace {

// A row's position is its only link to a level, since the mission names start again at "1" in each
// world. Inserting or moving a row therefore shifts the levels after it, and the settings table
// below must be changed in step. The array size comes from Levels_Array_i: a surplus row does not
// compile, but a forgotten one at the end is silently filled with a null name and null texts. A
// limit is the highest count that still passes, so 2 rounds pass and 3 fail, and a limit of 0
// losses fails at the first loss.
constexpr std::array<Campaign_Level, Levels_Array_i> campaign{{
    // World 1
    {.Mission_Name = "1",
     .second_star = {"Complete with no losses", OBJECTIVE_MAX_LOSSES, 0},
     .third_star = {"Complete in 1 turn.", OBJECTIVE_MAX_ROUNDS, 1}},
    {.Mission_Name = "2",
     .second_star = {"Complete in 2 rounds", OBJECTIVE_MAX_ROUNDS, 2},
     .third_star = {"Complete with no losses", OBJECTIVE_MAX_LOSSES, 0}},
    {.Mission_Name = "3",
     .second_star = {"Complete with no more than 2 losses", OBJECTIVE_MAX_LOSSES, 2},
     .third_star = {"Complete with no losses", OBJECTIVE_MAX_LOSSES, 0}},
    {.Mission_Name = "4",
     .second_star = {"Sink all enemy ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete within 3 rounds", OBJECTIVE_MAX_ROUNDS, 3}},
    {.Mission_Name = "5",
     .second_star = {"Complete within 3 rounds", OBJECTIVE_MAX_ROUNDS, 3},
     .third_star = {"Complete with no more than 5 Aircraft Losses", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 5}},
    // World 2
    {.Mission_Name = "1",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete without losing any ships", OBJECTIVE_MAX_SHIP_LOSSES, 0}},
    {.Mission_Name = "2",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete without losing any ships", OBJECTIVE_MAX_SHIP_LOSSES, 0}},
    {.Mission_Name = "3",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, -1},
     .third_star = {"Complete without any damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
    {.Mission_Name = "4",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete in 3 Turns", OBJECTIVE_MAX_ROUNDS, 3}},
    {.Mission_Name = "5",
     .second_star = {"Sink All Enemy Ships", OBJECTIVE_SINK_ALL, 1},
     .third_star = {"Complete without losing any ships.", OBJECTIVE_MAX_SHIP_LOSSES, 0}},
    // World 3
    {.Mission_Name = "1",
     .second_star = {"Complete in 4 Turns", OBJECTIVE_MAX_ROUNDS, 4},
     .third_star = {"Complete without deploying any Fighter Jets", OBJECTIVE_NO_FIGHTERS, 1}},
    {.Mission_Name = "2",
     .second_star = {"Complete with Assigned Fleet", OBJECTIVE_ASSIGNED_FLEET, 1},
     .third_star = {"Complete with Assigned Fleet and Less than 10 Losses", OBJECTIVE_MAX_LOSSES, 10}},
    {.Mission_Name = "3",
     .second_star = {"Complete without any damage to your carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1},
     .third_star = {"Lose no more than 10 Aircraft", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 10}},
    {.Mission_Name = "4",
     .second_star = {"Complete without using Fighters. ", OBJECTIVE_NO_FIGHTERS, 1},
     .third_star = {"Complete in 4 turns", OBJECTIVE_MAX_ROUNDS, 4}},
    {.Mission_Name = "5",
     .second_star = {"Complete with Assigned Fleet", OBJECTIVE_ASSIGNED_FLEET, 1},
     .third_star = {"Complete with Assigned Fleet & No fighter jets", OBJECTIVE_NO_FIGHTERS, 1}},
    {.Mission_Name = "6",
     .second_star = {"Complete within 4 turns", OBJECTIVE_MAX_ROUNDS, 4},
     .third_star = {"Complete without damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
    // World 4
    {.Mission_Name = "1",
     .second_star = {"Complete in less than 4 turns.", OBJECTIVE_MAX_ROUNDS, 5},
     .third_star = {"Complete without any Fighter aircraft.", OBJECTIVE_NO_FIGHTERS, -1}},
    {.Mission_Name = "2",
     .second_star = {"Complete without losing more than 4 ships.", OBJECTIVE_MAX_SHIP_LOSSES, 5},
     .third_star = {"Complete without damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
    {.Mission_Name = "3",
     .second_star = {"Sink all enemy Ships", OBJECTIVE_SINK_ALL, -1},
     .third_star = {"Complete within 5 turns", OBJECTIVE_MAX_ROUNDS, 6}},
    {.Mission_Name = "4",
     .second_star = {"Complete with less than 30 aircraft losses", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 30},
     .third_star = {"Complete with less than 20 aircraft losses", OBJECTIVE_MAX_AIRCRAFT_LOSSES, 20}},
    {.Mission_Name = "5",
     .second_star = {"Complete within 6 Turns", OBJECTIVE_MAX_ROUNDS, 7},
     .third_star = {"Complete without damage to your Carrier", OBJECTIVE_NO_CARRIER_DAMAGE, -1}},
}};

// clang-format off
constexpr std::array<Level_Settings, Levels_Array_i> settings{{
    // Oil, science, experience, forced upgrade, next world, minimum scrap, song.
    { 40, 0,  30, {},                        {},   20, &snd_Song_12}, // 1-1
    { 50, 1,  50, {},                        {},   50, &snd_Song_18}, // 1-2
    { 90, 0,  60, {},                        {},  100, &snd_Song_17}, // 1-3
    { 80, 0,  70, Kind::obj_Cruiser,         {},  100, &snd_Song_17}, // 1-4
    {120, 1, 100, Kind::obj_Bomber,          2,   150, &snd_Song_7},  // 1-5
    { 80, 0, 100, Kind::obj_Distance_Cannon, {},  150, &snd_Song_9},  // 2-1
    {100, 0, 115, Kind::obj_Carrier,         {},  150, &snd_Song_8},  // 2-2
    {110, 0, 125, {},                        {},  150, &snd_Song_9},  // 2-3
    {120, 0, 200, Kind::obj_Cruiser,         {},  350, &snd_Song_8},  // 2-4
    {150, 1, 230, {},                        3,   500, &snd_Song_12}, // 2-5
    {140, 0, 160, Kind::obj_Carrier,         {},  300, &snd_Song_16}, // 3-1
    {150, 0, 180, {},                        {},  400, &snd_Song_16}, // 3-2
    {155, 0, 190, Kind::obj_Rocket,          {},  500, &snd_Song_19}, // 3-3
    {160, 0, 200, {},                        {},  700, &snd_Song_16}, // 3-4
    {180, 0, 215, Kind::obj_Sub,             {}, 1000, &snd_Song_19}, // 3-5
    {200, 1, 220, Kind::obj_Battleship,      4,  1200, &snd_Song_7},  // 3-6
    {220, 0, 230, Kind::obj_SAM,             {}, 1300, &snd_Song_20}, // 4-1
    {250, 0, 240, Kind::obj_Battleship,      {}, 1400, &snd_Song_20}, // 4-2
    {280, 0, 250, {},                        {}, 1500, &snd_Song_20}, // 4-3
    {300, 0, 260, {},                        {}, 1600, &snd_Song_18}, // 4-4
    {500, 0, 500, {},                        {}, 2000, &snd_Song_43}, // 4-5
}};
// clang-format on

} // namespace

// The reference points into a table that lives as long as the program, so callers may keep it and
// must not free it. The same holds for the texts in the row, which are string literals.
const Campaign_Level& campaign_level(Level_Kind level)
{
    // The lookup counts from one and the array from zero: 2-1 is the sixth row, so its lookup
    // value of 6 reads index 5. With at(), a lookup value of 0 or one past the last row throws
    // std::out_of_range instead of reading outside the table.
    return campaign.at(scr_Levels_Array_Lookup(level) - 1);
}

// The rows of this table are filled by position, not by field name, so reordering the fields of
// Level_Settings would put values in the wrong places, and swapped integers would still compile.
// Empty braces stand for an absent optional: 1-4 forces a Cruiser and opens no world, while 1-5
// forces a Bomber and leads to world 2.
const Level_Settings& level_settings(Level_Kind level)
{
    // Uses the same index as campaign_level(), so one level gets its objectives and its settings
    // from matching rows.
    return settings.at(scr_Levels_Array_Lookup(level) - 1);
}

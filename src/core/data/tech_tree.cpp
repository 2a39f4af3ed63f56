/*
 * Answers how far a technology may go, for the enemy by world and difficulty and for the player by
 * command level. Both questions find the technology's row through its place in the tree, then read
 * one column of a constant table.
 */
#include "core/data/tech_tree.hpp"

#include <algorithm>

namespace {

// The kind is stored so that the compiler can check the row order against the tree.
struct Level_Caps {
    Kind kind;
    // One entry more than the highest level, because command level 0 counts too.
    std::array<int, highest_command_level + 1> player_by_command_level;
    std::array<int, last_world> easy_enemy_by_world;
    std::array<int, last_world> hard_enemy_by_world;
};

// clang-format off
constexpr std::array<Level_Caps, g_Tech_Tree.size()> level_caps{{
    //                           player           Easy enemy    Hard enemy
    {Kind::obj_Sub,             {0, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {Kind::obj_Tank,            {0, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {Kind::obj_Battleship,      {0, 0, 0, 1, 3}, {0, 0, 0, 2}, {0, 0, 0, 3}},
    {Kind::obj_Cruiser,         {0, 0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}},
    {Kind::obj_Destroyer,       {1, 2, 2, 3, 3}, {0, 1, 2, 3}, {1, 3, 2, 3}},
    {Kind::obj_Rocket,          {0, 0, 0, 2, 3}, {0, 0, 0, 2}, {0, 0, 0, 3}},
    {Kind::obj_Distance_Cannon, {0, 0, 1, 3, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}},
    {Kind::obj_SAM,             {0, 0, 0, 0, 3}, {0, 0, 1, 2}, {0, 0, 1, 3}},
    {Kind::obj_AA_Gun,          {0, 1, 2, 3, 3}, {0, 1, 2, 3}, {0, 2, 2, 3}},
    {Kind::obj_Deck_Gun,        {1, 2, 2, 3, 3}, {0, 1, 2, 3}, {1, 3, 2, 3}},
    {Kind::obj_Fighter,         {1, 1, 2, 2, 3}, {0, 1, 2, 3}, {1, 3, 2, 3}},
    {Kind::obj_Bomber,          {1, 1, 2, 2, 3}, {0, 1, 2, 3}, {1, 3, 2, 3}},
    {Kind::obj_Carrier,         {0, 1, 2, 2, 3}, {0, 1, 2, 3}, {0, 3, 2, 3}},
}};
// clang-format on

static_assert(std::ranges::equal(level_caps, g_Tech_Tree, {}, &Level_Caps::kind), "the rows follow the tree");

const Level_Caps& caps_of(Kind kind)
{
    // A destroyer is row 5, hence index 4. A kind outside the tree gets row 1, whose caps are all
    // 0.
    return level_caps[Tech(kind) - 1];
}

} // namespace

int g_World_Tech(Kind kind, int world, Difficulty_Level difficulty)
{
    const Level_Caps& caps = caps_of(kind);
    // Worlds count from 1. For a destroyer in world 2 this gives 1 on Easy and 3 on any other
    // difficulty.
    return (difficulty == DIFFICULTY_EASY ? caps.easy_enemy_by_world : caps.hard_enemy_by_world)
        .at(world - 1);
}

int g_Command_Level_Tech(Kind kind, int command_level)
{
    // Command levels start at 0, so nothing is subtracted; 5 would throw std::out_of_range.
    return caps_of(kind).player_by_command_level.at(command_level);
}

#pragma once

#include "core/kinds.hpp"

inline constexpr Level_Kind first_level = Level_Kind::obj_lvl_1_1;
inline constexpr Level_Kind final_level = Level_Kind::obj_lvl_4_5;

/// The final level has no next one, and gives itself.
constexpr Level_Kind scr_Level_Next_Level(Level_Kind level)
{
    return level == final_level ? level : level_at(scr_Levels_Array_Lookup(level) + 1);
}

/// The first level gives itself.
constexpr Level_Kind scr_Level_Previous_Level(Level_Kind level)
{
    return level == first_level ? level : level_at(scr_Levels_Array_Lookup(level) - 1);
}

/// The world, 1..4, that a level lies in.
constexpr int scr_World(Level_Kind level)
{
    if (level <= Level_Kind::obj_lvl_1_5) {
        return 1;
    }
    if (level <= Level_Kind::obj_lvl_2_5) {
        return 2;
    }
    return level <= Level_Kind::obj_lvl_3_6 ? 3 : 4;
}

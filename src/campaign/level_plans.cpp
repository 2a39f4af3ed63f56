#include "campaign/level_plans.hpp"

#include "assets.hpp"

#include <array>

namespace {

using enum Kind;
using enum Level_Kind;

/// Worlds 1 and 2, in campaign order. The later worlds are in the campaign tables.
constexpr std::array<Level_Settings, 10> early_settings{{
    {.Oil_Reward = 40, .EXP = 30, .Minimum_Scrap = 20, .Song = &snd_Song_12},
    {.Oil_Reward = 50, .Science = 1, .EXP = 50, .Minimum_Scrap = 50, .Song = &snd_Song_18},
    {.Oil_Reward = 90, .EXP = 60, .Minimum_Scrap = 100, .Song = &snd_Song_17},
    {.Oil_Reward = 80, .EXP = 70, .Forced_Upgrade = obj_Cruiser, .Minimum_Scrap = 100, .Song = &snd_Song_17},
    {.Oil_Reward = 120,
     .Science = 1,
     .EXP = 100,
     .Forced_Upgrade = obj_Bomber,
     .Next_World = 2,
     .Minimum_Scrap = 150,
     .Song = &snd_Song_7},
    {.Oil_Reward = 80,
     .EXP = 100,
     .Forced_Upgrade = obj_Distance_Cannon,
     .Minimum_Scrap = 150,
     .Song = &snd_Song_9},
    {.Oil_Reward = 100, .EXP = 115, .Forced_Upgrade = obj_Carrier, .Minimum_Scrap = 150, .Song = &snd_Song_8},
    {.Oil_Reward = 110, .EXP = 125, .Minimum_Scrap = 150, .Song = &snd_Song_9},
    {.Oil_Reward = 120, .EXP = 200, .Forced_Upgrade = obj_Cruiser, .Minimum_Scrap = 350, .Song = &snd_Song_8},
    {.Oil_Reward = 150,
     .Science = 1,
     .EXP = 230,
     .Next_World = 3,
     .Minimum_Scrap = 500,
     .Song = &snd_Song_12},
}};

struct Announcement {
    Level_Kind level;
    Level_Message message;
};

constexpr std::array<Announcement, 11> announcements{{
    {obj_lvl_1_2, {.number = 2, .delay = 15}},
    {obj_lvl_1_5, {.number = 3, .delay = 1}},
    {obj_lvl_2_1, {.number = 4, .delay = 1}},
    {obj_lvl_2_2, {.number = 5, .delay = 1}},
    {obj_lvl_2_5, {.number = 6, .delay = 1}},
    {obj_lvl_3_1, {.number = 7, .delay = 1}},
    {obj_lvl_3_4, {.number = 8, .delay = 30}},
    {obj_lvl_3_6, {.number = 9, .delay = 1}},
    {obj_lvl_4_1, {.number = 10, .delay = 30}},
    {obj_lvl_4_2, {.number = 11, .delay = 30}},
    {obj_lvl_4_5, {.number = 12, .delay = 1}},
}};

} // namespace

const Level_Settings& level_settings(Level_Kind level)
{
    const Level_Settings* const late_settings = Level_Set(level);
    return late_settings != nullptr ? *late_settings : early_settings.at(scr_Levels_Array_Lookup(level) - 1);
}

std::optional<Level_Message> level_message(Level_Kind level)
{
    for (const Announcement& announcement : announcements) {
        if (announcement.level == level) {
            return announcement.message;
        }
    }
    return std::nullopt;
}

Enemy_Base enemy_base(Level_Kind level)
{
    switch (level) {
    case obj_lvl_1_1: return {.sprite = &spr_Oil_Rig, .angle = 4, .scale = 0.5};
    case obj_lvl_1_3: return {.sprite = &spr_Airport_Small, .angle = 4};
    case obj_lvl_3_6:
    case obj_lvl_4_5: return {.sprite = &spr_Airport_Small};
    case obj_lvl_4_1: return {.sprite = &spr_Oil_Rig};
    default: return {};
    }
}

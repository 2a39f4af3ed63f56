/*
 * Holds which levels open with a story message and which have a base in place of the enemy
 * carrier, each found by a plain lookup.
 */
#include "campaign/level_plans.hpp"

#include "assets.hpp"

#include <array>

namespace {

using enum Level_Kind;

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

// Stops at the first match, so a second row for the same level would never be used. obj_lvl_1_2
// gives message 2 after 15 steps; obj_lvl_1_3 has no row and gives nullopt.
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
    // The null sprite tells the caller that no base stands in.
    default: return {};
    }
}

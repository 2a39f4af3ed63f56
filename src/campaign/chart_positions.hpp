#pragma once

#include "platform/geometry.hpp"

#include <array>

// Where each level's marker stands on the campaign chart (spr_MC_Map_Outline), in campaign order.
// The map room is 2800 wide and one screen high, so the view only slides sideways, and every
// marker stays between the resource line and the level card with its stars and its arrow.
inline constexpr std::array<Point, 21> chart_positions{{
    // World 1: out of the drowning homeland and through the atolls.
    {130, 470},
    {240, 300},
    {385, 470},
    {480, 250},
    {640, 400},
    // World 2: the rocky narrows.
    {800, 520},
    {880, 300},
    {1030, 450},
    {1170, 340},
    {1310, 500},
    // World 3: along the enemy's cold coast.
    {1440, 300},
    {1550, 500},
    {1670, 320},
    {1780, 520},
    {1890, 290},
    {2020, 440},
    // World 4: the corporation's gulf, up to its capital.
    {2180, 520},
    {2270, 300},
    {2410, 480},
    {2510, 260},
    {2670, 400},
}};

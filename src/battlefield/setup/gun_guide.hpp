#pragma once

#include "core/fleet_entry.hpp"

class Canvas;

/// A rough measure of what guns are worth against aircraft and against ships.
struct Guide_Points {
    int air = 0;
    int sea = 0;

    friend constexpr bool operator==(Guide_Points, Guide_Points) = default;
};

Guide_Points guide_points(Kind gun);
Guide_Points guide_points(const Gun_Loadout& guns);

// These draw on the GUI layer.

void draw_guide_bars(Canvas& canvas, Guide_Points points);
void draw_guide_legend(Canvas& canvas);

/// A dot for each point, in the colours of the legend.
void draw_guide_dots(Canvas& canvas, Guide_Points points, Point first_dot);

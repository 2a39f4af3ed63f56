#pragma once

#include "platform/geometry.hpp"

#include <vector>

/// The route of a ship or a squadron. It may still be growing while it is followed.
struct Waypoint_List {
    std::vector<Point> points;
    int j = 0; ///< The point being approached. Aircraft, which share a list, each keep their own.

    /// The number of points written.
    int i() const { return static_cast<int>(points.size()); }

    void clear()
    {
        points.clear();
        j = 0;
    }
};

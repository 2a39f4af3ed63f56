#pragma once

#include "platform/geometry.hpp"

#include <vector>

/// A line through one point or more.
class Path {
public:
    explicit Path(std::vector<Point> points);

    const std::vector<Point>& points() const { return corners; }
    Point start() const { return corners.front(); }
    Point end() const { return corners.back(); }
    double length() const { return total_length; }

    /// The point at `share` (0..1) of the length.
    Point point_at(double share) const;

private:
    std::vector<Point> corners;
    double total_length = 0;
};

enum class Path_End { Stop, Reverse };

/// Travel along a path at a steady speed.
class Path_Ride {
public:
    Path_Ride(Path path, double speed, Path_End at_end);

    /// Travels one frame's worth and gives the new place.
    Point advance();

    /// The share of the path behind the rider: exactly 1 once it has stopped at the end.
    double position() const { return share; }

private:
    Path path;
    double speed;
    Path_End at_end;
    double share = 0;
};

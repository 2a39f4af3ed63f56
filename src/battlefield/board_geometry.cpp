/*
 * Answers the board's questions of direction and distance, keeping no state between calls. Lines
 * are compared as shares of their length from 0 to 1, and scr_Check_Lines builds on
 * scr_Line_Intersect in this way. The path check works on the caller's grid and writes to the
 * start cell.
 */
#include "battlefield/board_geometry.hpp"

#include <cmath>

double scr_Image_Angle_Rotator(double target, double angle, double rate)
{
    if (target > 360) {
        target -= 360;
    } else if (target < 0) {
        target += 360;
    }
    if (angle > 360) {
        angle -= 360;
    } else if (angle <= 0) {
        angle += 360;
    }

    double goal = target;
    // Shifts the goal by a full turn when the way leads across 0: from 350 to 10 at a rate of 3,
    // the goal becomes 370 and the result 353.
    if (target <= 90 && angle >= 270) {
        goal += 360;
    } else if (target >= 270 && angle <= 90) {
        goal -= 360;
    }

    // Within two steps the target itself is returned, not the shifted goal, so the angle settles
    // instead of swinging around it.
    if (std::abs(goal - angle) < 2 * rate) {
        return target;
    }
    return angle < goal ? angle + rate : angle - rate;
}

Point point_ahead(Point from, double angle, double length)
{
    return moved(from, angle + 90, length);
}

double scr_Line_Intersect(const Segment& first, const Segment& second)
{
    const auto cross = [](Point a, Point b) { return a.x * b.y - a.y * b.x; };
    const Point along_first = first.to - first.from;
    const Point along_second = second.to - second.from;
    const Point between = first.from - second.from;

    const double area = cross(along_first, along_second);
    // Parallel lines, even overlapping ones, and segments without length count as not crossing.
    if (area == 0) {
        return 0;
    }
    const double share_of_first = cross(along_second, between) / area;
    const double share_of_second = cross(along_first, between) / area;
    const auto lies_within = [](double share) { return share >= 0 && share <= 1; };
    return lies_within(share_of_first) && lies_within(share_of_second) ? share_of_first : 0;
}

double scr_Check_Lines(Point from, Point to)
{
    const auto [left, top, right, bottom] = board_frame;
    const std::array<Segment, 4> edges{{
        {{left, top}, {right, top}},
        {{left, top}, {left, bottom}},
        {{left, bottom}, {right, bottom}},
        {{right, top}, {right, bottom}},
    }};

    // Stays 1 when no edge is met. A line that starts exactly on an edge meets that edge at 0,
    // which does not count.
    double share = 1;
    for (const Segment& edge : edges) {
        if (const double crossing = scr_Line_Intersect({from, to}, edge); crossing > 0) {
            share = crossing;
        }
    }
    return share;
}

std::optional<Path> scr_Check_Ship_Path_Distance(Motion_Grid& grid, Point start, Point goal, double longest)
{
    grid.free(quad_at(start));
    std::optional<Path> path = grid.find_path(start, goal, Steps::Four_Way);
    // Runs whether or not a path was found, so the cell ends up blocked even if it was free
    // before.
    grid.block(quad_at(start));
    if (path && path->length() > longest) {
        path.reset();
    }
    return path;
}

/*
 * Angles here are in degrees while y grows downward, so the vertical term is negated in both
 * bearing and moved to keep 90 pointing up. Results that are angles pass through wrap_angle, which
 * brings sums and atan2 output back to one turn.
 */
#include "platform/geometry.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;
constexpr double rounding_tolerance = 1e-5;

} // namespace

double to_radians(double degrees)
{
    return degrees * radians_per_degree;
}

double wrap_angle(double degrees)
{
    const double wrapped = degrees - 360 * std::floor(degrees / 360);
    // The tiniest negative angles round up to a full turn.
    return wrapped < 360 ? wrapped : 0;
}

double angle_difference(double to, double from)
{
    // Shifting by half a turn before wrapping picks the shorter way round: to 10 from 350 gives
    // wrap(-160) = 200, then 20.
    return wrap_angle(to - from + 180) - 180;
}

double distance(Point a, Point b)
{
    const Point apart = b - a;
    return std::sqrt(apart.x * apart.x + apart.y * apart.y);
}

double bearing(Point from, Point to)
{
    return wrap_angle(std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree);
}

Point moved(Point from, double direction, double length)
{
    const double angle = to_radians(direction);
    return {from.x + length * std::cos(angle), from.y - length * std::sin(angle)};
}

bool nearly_equal(double a, double b)
{
    return std::abs(a - b) <= rounding_tolerance;
}

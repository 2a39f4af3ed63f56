/*
 * Tests convex outlines against each other, points and circles. Masks are compared by projecting
 * both onto the normals of their edges: a gap between the two projections proves them apart. A
 * cheap bounding box test runs first, and contains reuses the whole test by treating the point as
 * a mask with one corner. Touching counts as overlapping throughout.
 */
#include "platform/mask.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

struct Interval {
    // Starting inside out lets the first corner set both ends. An empty outline stays that way, so
    // its bounding box overlaps nothing.
    double low = infinity;
    double high = -infinity;
};

Interval shadow_on(Point axis, std::span<const Point> outline)
{
    Interval shadow;
    for (const Point corner : outline) {
        shadow.low = std::min(shadow.low, dot(axis, corner));
        shadow.high = std::max(shadow.high, dot(axis, corner));
    }
    return shadow;
}

double distance_to_edge(Point point, Point from, Point to)
{
    const Point edge = to - from;
    const double length_squared = dot(edge, edge);
    // The share is how far along the edge the nearest point lies, held to the edge's ends. An edge
    // of no length, as in a mask with one corner, would divide by zero.
    const double share =
        length_squared > 0 ? std::clamp(dot(point - from, edge) / length_squared, 0.0, 1.0) : 0;
    return distance(point, from + edge * share);
}

} // namespace

Mask Mask::placed(Point position, Scale scale, double angle) const
{
    const double cosine = std::cos(to_radians(angle));
    const double sine = std::sin(to_radians(angle));
    Mask result = *this;
    for (Point& corner : std::span(result.corners.data(), corner_count)) {
        const Point scaled{corner.x * scale.x, corner.y * scale.y};
        // The signs turn counterclockwise with y downward: corner (10, 0) at 90 degrees lands at
        // (0, -10), above the position. Scaling comes before turning, so it follows the mask's own
        // axes.
        corner = position + Point{scaled.x * cosine + scaled.y * sine, scaled.y * cosine - scaled.x * sine};
    }
    return result;
}

Rect Mask::bounding_box() const
{
    const Interval across = shadow_on({1, 0}, outline());
    const Interval down = shadow_on({0, 1}, outline());
    return {across.low, down.low, across.high, down.high};
}

bool Mask::contains(Point point) const
{
    return overlaps(Mask{point});
}

bool Mask::touches_circle(Point center, double radius) const
{
    for (std::size_t k = 0; k < corner_count; ++k) {
        if (distance_to_edge(center, corners[k], corners[(k + 1) % corner_count]) <= radius) {
            return true;
        }
    }
    // A small circle deep inside touches no edge: radius 5 in the middle of a box 100 wide is 50
    // from the nearest one.
    return contains(center);
}

bool Mask::overlaps(const Mask& other) const
{
    // The box test is more than a shortcut. Two single points have only zero-length normals, which
    // never show a gap, so the boxes alone tell them apart.
    return bounding_box().overlaps(other.bounding_box()) && !has_edge_clear_of(other) &&
           !other.has_edge_clear_of(*this);
}

// Two convex outlines are apart exactly when a line along one of their edges runs between them.
bool Mask::has_edge_clear_of(const Mask& other) const
{
    for (std::size_t k = 0; k < corner_count; ++k) {
        const Point edge = corners[(k + 1) % corner_count] - corners[k];
        const Point normal{-edge.y, edge.x};
        const Interval own = shadow_on(normal, outline());
        const Interval theirs = shadow_on(normal, other.outline());
        // The normal need not have unit length, as it stretches both shadows alike.
        if (own.high < theirs.low || theirs.high < own.low) {
            return true;
        }
    }
    return false;
}

bool box_touches_circle(const Rect& box, Point center, double radius)
{
    // Unlike std::clamp, this order of min and max is also defined for a box whose left exceeds
    // its right, such as that of an empty mask.
    const Point nearest{std::max(box.left, std::min(center.x, box.right)),
                        std::max(box.top, std::min(center.y, box.bottom))};
    return distance(nearest, center) <= radius;
}

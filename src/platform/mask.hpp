/*
 * Stores up to twelve corners in a fixed array, so that masks can be built as constants and copied
 * without allocation. The factories describe an outline around the owner's origin; placed returns
 * a transformed copy, and the queries work on that.
 */
#pragma once

#include "platform/geometry.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

/// A convex outline for presses and collisions, given around its owner's position.
class Mask {
public:
    constexpr Mask() = default;
    // Corners must follow one another around the outline, in either direction, since neighbours
    // are joined by edges and the last joins the first. A thirteenth makes at() throw, or fails to
    // compile in a constant.
    constexpr Mask(std::initializer_list<Point> outline)
    {
        for (const Point corner : outline) {
            corners.at(corner_count++) = corner;
        }
    }

    static constexpr Mask box(Rect r)
    {
        return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    }
    static constexpr Mask centered_box(double width, double height)
    {
        return box(Rect::around({}, width, height));
    }
    static constexpr Mask ellipse(Rect r)
    {
        constexpr double half_root_three = 0.8660254037844386;
        constexpr std::array<double, 12> cosines{1,  half_root_three,  0.5,  0, -0.5, -half_root_three,
                                                 -1, -half_root_three, -0.5, 0, 0.5,  half_root_three};
        Mask mask;
        for (std::size_t k = 0; k < cosines.size(); ++k) {
            // Entries are 30 degrees apart, so nine further on is 270 degrees, and cos(a + 270)
            // equals sin(a). For k = 3, a right angle, index 12 wraps to 0 and gives 1.
            const double sine = cosines[(k + 9) % cosines.size()];
            mask.corners[mask.corner_count++] =
                r.center() + Point{cosines[k] * r.width(), sine * r.height()} * 0.5;
        }
        return mask;
    }

    /// This outline scaled, turned and moved to where its owner stands.
    Mask placed(Point position, Scale scale, double angle) const;

    Rect bounding_box() const;
    bool contains(Point point) const;
    bool touches_circle(Point center, double radius) const;
    bool overlaps(const Mask& other) const;

private:
    std::span<const Point> outline() const { return {corners.data(), corner_count}; }
    bool has_edge_clear_of(const Mask& other) const;

    // Only the first `corner_count` entries belong to the outline; outline() hides the rest.
    std::array<Point, 12> corners{};
    std::size_t corner_count = 0;
};

bool box_touches_circle(const Rect& box, Point center, double radius);

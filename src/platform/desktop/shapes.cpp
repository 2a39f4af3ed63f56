#include "platform/desktop/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

/// Points of a strip that are closer than this give it no direction.
constexpr double shortest_segment = 0.25;
constexpr double sharpest_mitre_cosine = -0.3;

/// A place on a stroke, with the way and length that lead one pixel away from its middle.
struct Rib {
    Point at;
    Point outward;
};

/// One of the lines that run the length of a stroke.
struct Rail {
    double offset;
    double coverage;
};

std::pair<double, double> whole_pixels(double a, double b)
{
    const double low = std::round(std::min(a, b));
    return {low, std::max(std::round(std::max(a, b)), a == b ? low : low + 1)};
}

std::vector<Rib> circle_ribs(Point center, double radius)
{
    // This many sides stay within a fifth of a pixel of the circle.
    const int sides = static_cast<int>(std::clamp(5 * std::sqrt(radius), 8.0, 360.0));
    std::vector<Rib> ribs;
    for (int side = 0; side <= sides; ++side) {
        const Point outward = moved({}, 360.0 * (side % sides) / sides, 1);
        ribs.push_back({center + outward * radius, outward});
    }
    return ribs;
}

/// Turns the strip's last rib toward a new segment. A mitre keeps both segments their width, but at a sharp
/// turn it would grow a spike, so there the new segment gets a rib of its own.
void join(std::vector<Rib>& ribs, Point outward)
{
    const Rib last = ribs.back();
    const double cosine = last.outward.x * outward.x + last.outward.y * outward.y;
    if (cosine < sharpest_mitre_cosine) {
        ribs.push_back({last.at, outward});
    } else {
        ribs.back().outward = (last.outward + outward) * (1 / (1 + cosine));
    }
}

std::vector<Rib> strip_ribs(std::span<const Point> points)
{
    // The first rib has no direction yet, and joining gives it that of the first segment.
    std::vector<Rib> ribs{{points.front(), {}}};
    for (const Point point : points) {
        const Point from = ribs.back().at;
        const double length = distance(from, point);
        if (length >= shortest_segment) {
            const Point outward = Point{from.y - point.y, point.x - from.x} * (1 / length);
            join(ribs, outward);
            ribs.push_back({point, outward});
        }
    }
    return ribs;
}

void add_band(Painter& painter, std::span<const Rib> ribs, std::span<const Rail> rails)
{
    const int rib_size = static_cast<int>(rails.size());
    for (const Rib& rib : ribs) {
        for (const Rail& rail : rails) {
            const int vertex = painter.add_vertex(rib.at + rib.outward * rail.offset, rail.coverage);
            if (&rib != ribs.data() && &rail != rails.data()) {
                painter.add_triangle(vertex, vertex - 1, vertex - rib_size);
                painter.add_triangle(vertex - 1, vertex - rib_size - 1, vertex - rib_size);
            }
        }
    }
}

/// A stroke thinner than a pixel is one pixel wide and fainter.
void add_stroke(Painter& painter, std::span<const Rib> ribs, double width)
{
    if (const double core = (width - 1) / 2; core > 0) {
        add_band(painter, ribs, std::array<Rail, 4>{{{-core - 1, 0}, {-core, 1}, {core, 1}, {core + 1, 0}}});
    } else {
        add_band(painter, ribs, std::array<Rail, 3>{{{-1, 0}, {0, std::max(width, 0.0)}, {1, 0}}});
    }
}

} // namespace

void add_rectangle(Painter& painter, const Rect& area)
{
    const auto [left, right] = whole_pixels(area.left, area.right);
    const auto [top, bottom] = whole_pixels(area.top, area.bottom);
    painter.add_quad(corners_of({left, top, right, bottom}));
}

void add_disc(Painter& painter, Point center, double radius)
{
    const double fade = std::min(radius, 0.5);
    add_band(painter, circle_ribs(center, radius),
             std::array<Rail, 3>{{{-radius, 1}, {-fade, 1}, {fade, 0}}});
}

void add_ring(Painter& painter, Point center, double radius, double width)
{
    add_stroke(painter, circle_ribs(center, radius), width);
}

void add_line_strip(Painter& painter, std::span<const Point> points, double width)
{
    if (!points.empty()) {
        add_stroke(painter, strip_ribs(points), width);
    }
}

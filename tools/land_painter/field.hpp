// Noise, and values sampled over the picture whose contours become SVG paths.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace land {

inline constexpr int picture_width = 750;
inline constexpr int picture_height = 1334;

struct Point {
    double x = 0;
    double y = 0;
};

inline double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Rises smoothly from 0 to 1 as the value goes from one bound to the other.
inline double ramp(double value, double from, double to)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// A number for SVG, to one decimal place.
inline std::string number(double value)
{
    const long tenths = std::lround(std::abs(value) * 10);
    return (value < 0 ? "-" : "") + std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

inline std::string coordinates(Point p)
{
    return number(p.x) + ' ' + number(p.y);
}

/// A value in [0, 1) that looks random and depends on the arguments alone.
inline double chance(int x, int y, int seed)
{
    auto bits = static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA77U +
                static_cast<std::uint32_t>(seed) * 0xC2B2AE3DU;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
    bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
    return (bits ^ (bits >> 16)) / 4294967296.0;
}

/// Smooth gradient noise, about -1 to 1, with features of the given size in pixels.
inline double noise(Point p, double size, int seed)
{
    // The lattice is turned so that nothing lines up with the board.
    const double u = (0.8 * p.x + 0.6 * p.y) / size;
    const double v = (0.8 * p.y - 0.6 * p.x) / size;
    const int left = static_cast<int>(std::floor(u));
    const int top = static_cast<int>(std::floor(v));
    const auto slope = [&](int x, int y) {
        const double angle = 2 * std::numbers::pi * chance(x, y, seed);
        return std::cos(angle) * (u - x) + std::sin(angle) * (v - y);
    };
    const double across = ramp(u - left, 0, 1);
    return 2 * std::lerp(std::lerp(slope(left, top), slope(left + 1, top), across),
                         std::lerp(slope(left, top + 1), slope(left + 1, top + 1), across),
                         ramp(v - top, 0, 1));
}

/// Noise with finer and fainter noise laid over it.
inline double rough_noise(Point p, double size, int seed)
{
    return noise(p, size, seed) + 0.5 * noise(p, size / 2.1, seed + 1) +
           0.25 * noise(p, size / 4.3, seed + 2);
}

/// A function of position, sampled on a grid that reaches a little beyond the picture.
class Field {
public:
    template <typename Function>
    explicit Field(Function value_at)
    {
        for (int node = 0; node < columns * rows; ++node) {
            samples.push_back(value_at(position(node)));
        }
    }

    /// The sample nearest to a point.
    double operator()(Point p) const
    {
        const int column = std::clamp(static_cast<int>(std::lround((p.x + margin) / step)), 0, columns - 1);
        const int row = std::clamp(static_cast<int>(std::lround((p.y + margin) / step)), 0, rows - 1);
        const int node = row * columns + column;
        return samples[static_cast<std::size_t>(node)];
    }

    /// Path data for the region where the value exceeds the level, traced by marching squares.
    std::string region_above(double level) const
    {
        const auto crossing = [&](Edge edge) {
            const double t = (value(edge.first) - level) / (value(edge.first) - value(edge.second));
            const Point a = position(edge.first);
            const Point b = position(edge.second);
            return coordinates({std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)});
        };
        std::string path;
        for (auto links = link_crossings(level); !links.empty(); path += "Z\n") {
            char separator = 'M';
            for (auto link = links.begin(); link != links.end(); separator = ' ') {
                path += separator + crossing(link->first);
                const Edge next = link->second;
                links.erase(link);
                link = links.find(next);
            }
        }
        return path;
    }

    static constexpr int step = 3;

private:
    /// Two neighbouring nodes: the first inside a region, the second outside.
    using Edge = std::pair<int, int>;

    static constexpr int margin = 18;
    static constexpr int columns = (picture_width + 2 * margin) / step + 1;
    static constexpr int rows = (picture_height + 2 * margin) / step + 1;

    static Point position(int node)
    {
        const int row = node / columns;
        return {static_cast<double>(node % columns * step - margin),
                static_cast<double>(row * step - margin)};
    }

    /// The grid's rim lies below every level, which closes all contours.
    double value(int node) const
    {
        const bool on_rim = node < columns || node >= columns * (rows - 1) || (node + 1) % columns < 2;
        return on_rim ? -1e6 : samples[static_cast<std::size_t>(node)];
    }

    /// For each grid edge that the contour crosses, the edge that it crosses next.
    std::map<Edge, Edge> link_crossings(double level) const
    {
        std::vector<char> inside(samples.size());
        for (int node = 0; node < columns * rows; ++node) {
            inside[static_cast<std::size_t>(node)] = static_cast<char>(value(node) > level);
        }
        const auto is_inside = [&](int node) { return inside[static_cast<std::size_t>(node)] != 0; };

        std::map<Edge, Edge> links;
        for (int node = 0; node < columns * (rows - 1) - 1; ++node) {
            const std::array corners{node, node + 1, node + columns + 1, node + columns};
            for (std::size_t i = 0; i < 4; ++i) {
                if (!is_inside(corners[i]) || is_inside(corners[(i + 1) % 4])) {
                    continue;
                }
                std::size_t back = i + 2;
                while (!is_inside(corners[back % 4])) {
                    ++back;
                }
                links[{corners[i], corners[(i + 1) % 4]}] = {corners[back % 4], corners[(back - 1) % 4]};
            }
        }
        return links;
    }

    std::vector<double> samples;
};

} // namespace land

// The shape of a room's land: coast, quays and hills.
#pragma once

#include "battlefield/rooms/island_maps.hpp"
#include "scenes.hpp"

namespace land {

/// Distances are not followed further than this from a coast.
inline constexpr double far_away = 110;

inline double depth_in(const std::vector<Plot>& plots, Point p)
{
    double depth = -far_away;
    for (const Plot& plot : plots) {
        depth = std::max(depth, plot.depth(p));
    }
    return depth;
}

inline double distance_to_segment(Point p, Point a, Point b)
{
    const Point span{b.x - a.x, b.y - a.y};
    const double along = ((p.x - a.x) * span.x + (p.y - a.y) * span.y) / (span.x * span.x + span.y * span.y);
    const double t = std::clamp(along, 0.0, 1.0);
    return distance(p, {a.x + t * span.x, a.y + t * span.y});
}

/// The distance to the nearest road or clearing.
inline double free_space(const Scene& scene, Point p)
{
    double space = -depth_in(scene.clearings, p);
    for (const Road& road : scene.roads) {
        for (std::size_t i = 1; i < road.size(); ++i) {
            space = std::min(space, distance_to_segment(p, road[i - 1], road[i]) - 8);
        }
    }
    return space;
}

/// Land that touches the edge of the board runs on beyond it.
inline bool is_land(const Island_Map& map, int column, int row)
{
    return map[static_cast<std::size_t>(std::clamp(row, 1, 10) - 1)]
              [static_cast<std::size_t>(std::clamp(column, 1, 6) - 1)] == '#';
}

/// The distance inland from the square edges of the natural land quadrants; negative at sea.
inline double depth_in_quadrants(const Island_Map& map, const Scene& scene, Point p)
{
    const int own_column = static_cast<int>(std::floor(p.x / quadrant_width)) + 1;
    const int own_row = static_cast<int>(std::floor((p.y - board_top) / quadrant_height)) + 1;
    double to_land = far_away;
    double to_water = far_away;
    for (int row = own_row - 1; row <= own_row + 1; ++row) {
        for (int column = own_column - 1; column <= own_column + 1; ++column) {
            const Point centre = quadrant(column, row);
            const Point on_board = quadrant(std::clamp(column, 1, 6), std::clamp(row, 1, 10));
            const bool natural = is_land(map, column, row) && depth_in(scene.quays, on_board) < 0;
            double& nearest = natural ? to_land : to_water;
            nearest =
                std::min(nearest, std::hypot(std::max(std::abs(p.x - centre.x) - quadrant_width / 2, 0.0),
                                             std::max(std::abs(p.y - centre.y) - quadrant_height / 2, 0.0)));
        }
    }
    return to_water - to_land;
}

/// Rounds the quadrants' corners and adds bays and headlands, too small to reach a quadrant's centre.
inline Field natural_coast(const Island_Map& map, const Scene& scene, int seed)
{
    const Field square([&](Point p) { return depth_in_quadrants(map, scene, p); });
    const auto blurred = [](const Field& field, Point stride) {
        return Field([&](Point p) {
            double sum = 0;
            for (int i = -4; i <= 4; ++i) {
                sum += field({p.x + i * stride.x, p.y + i * stride.y});
            }
            return sum / 9;
        });
    };
    const Field rounded = blurred(blurred(square, {9, 0}), {0, 9});
    return Field([&](Point p) {
        const double depth = rounded(p);
        if (depth < 1 - far_away) {
            return depth;
        }
        const double bays = 19 * std::tanh(1.3 * rough_noise(p, 105, seed));
        const double crags = 3.5 * scene.climate.relief * rough_noise(p, 24, seed + 3);
        return depth + 5 + bays + crags;
    });
}

/// Sharp crests with gullies between them, about 0 to 1.
inline double ridges(Point p, int seed)
{
    double height = 0;
    double weight = 0.62;
    for (const double size : {120.0, 56.0, 27.0, 13.0}) {
        height += weight * (1 - std::abs(noise(p, size, seed++)));
        weight *= 0.42;
    }
    return height * height;
}

struct Terrain {
    Terrain(const Island_Map& map, const Scene& scene, int room)
        : seed(1000 * room), inland(natural_coast(map, scene, seed)),
          quay([&](Point p) { return depth_in(scene.quays, p); }),
          shore([&](Point p) { return std::max(inland(p), quay(p) + 4); }),
          height([&](Point p) { return height_at(scene, p); })
    {
    }

    /// Positive on slopes that face the sun, which stands to the upper right.
    double sunlight(Point p) const
    {
        constexpr double d = Field::step;
        return (height({p.x - d, p.y}) - height({p.x + d, p.y}) + height({p.x, p.y + d}) -
                height({p.x, p.y - d})) /
               (2 * d * std::numbers::sqrt2);
    }

    int seed;
    Field inland; ///< Distance from the natural coast; negative at sea.
    Field quay;   ///< The same for the quays.
    Field shore;  ///< The same for both together.
    Field height;

private:
    double height_at(const Scene& scene, Point p) const
    {
        const double past_beach = inland(p) - scene.climate.beach_width;
        if (past_beach <= 0) {
            return 0;
        }
        const double levelled = ramp(std::min(free_space(scene, p), -quay(p)), 0, scene.is_city ? 200 : 40);
        const double hills = 44 * std::tanh(past_beach / 42) * ridges(p, seed + 10) * levelled;
        return scene.climate.relief * (2 * ramp(past_beach, 0, 6) + hills);
    }
};

} // namespace land

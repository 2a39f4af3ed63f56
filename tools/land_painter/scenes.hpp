// What each room shows beyond its island map: the climate of its world and what people have built there.
#pragma once

#include "field.hpp"

namespace land {

/// The look of one world. Colours are SVG colours; plants and buildings name symbols.
struct Climate {
    std::string shoal, shallows, sand, ground, thicket, upland, peak, shadow, sunlight;
    double beach_width;
    double relief;    ///< Height of the hills; 1 is mountainous.
    double tree_line; ///< Height above which nothing grows.
    double woods;     ///< Share of the low ground under trees.
    double boulders;  ///< Share of the shore under rocks.
    double settled;   ///< Share of the building plots in use.
    std::string shore_tree, inland_tree;
    std::vector<std::string> buildings;
    bool icy = false;  ///< Floes drift along the shore.
    bool dusk = false; ///< The lamps are lit.
};

// clang-format off
inline const Climate tropical{
    .shoal = "#14B4C4", .shallows = "#7BEBD6", .sand = "#F0DFAC", .ground = "#74A440", .thicket = "#3F7F34",
    .upland = "#6C9444", .peak = "#9A9C6C", .shadow = "#0A2A24", .sunlight = "#FFF6B0",
    .beach_width = 9, .relief = 0.75, .tree_line = 22, .woods = 0.62, .boulders = 0.1, .settled = 0.1,
    .shore_tree = "palm", .inland_tree = "broadleaf", .buildings = {"cottage"}};
inline const Climate rocky{
    .shoal = "#1C94AC", .shallows = "#62CCC4", .sand = "#C4B08A", .ground = "#9A8560", .thicket = "#6C7A42",
    .upland = "#A27C58", .peak = "#C0A888", .shadow = "#24161C", .sunlight = "#FFEBC4",
    .beach_width = 4, .relief = 1.2, .tree_line = 15, .woods = 0.33, .boulders = 0.55, .settled = 0.06,
    .shore_tree = "scrub", .inland_tree = "pine", .buildings = {"cottage", "shed"}};
inline const Climate frozen{
    .shoal = "#3C90B4", .shallows = "#9CDCEC", .sand = "#66727E", .ground = "#D2DEE8", .thicket = "#A9BCC8",
    .upland = "#DCE7F0", .peak = "#F2F7FB", .shadow = "#1C3660", .sunlight = "#FFFFFF",
    .beach_width = 4, .relief = 1.1, .tree_line = 15, .woods = 0.36, .boulders = 0.35, .settled = 0.22,
    .shore_tree = "snowy-pine", .inland_tree = "snowy-pine", .buildings = {"bunker", "radome", "shed"},
    .icy = true};
inline const Climate industrial{
    .shoal = "#2C7C90", .shallows = "#6CACA8", .sand = "#B49670", .ground = "#6E6648", .thicket = "#4A5638",
    .upland = "#75604C", .peak = "#8E7660", .shadow = "#180F2C", .sunlight = "#FFB468",
    .beach_width = 5, .relief = 0.6, .tree_line = 16, .woods = 0.3, .boulders = 0.3, .settled = 0.6,
    .shore_tree = "scrub", .inland_tree = "pine", .buildings = {"works", "silos", "shed", "containers"},
    .dusk = true};
// clang-format on

inline constexpr double quadrant_width = 125;
inline constexpr double quadrant_height = 115;
inline constexpr double board_top = 20;

/// The centre of a quadrant in the picture; fractions lie between quadrants.
inline Point quadrant(double column, double row)
{
    return {(column - 0.5) * quadrant_width, board_top + (row - 0.5) * quadrant_height};
}

/// A rectangle with cut corners.
struct Plot {
    Point centre;
    double half_width;
    double half_height;
    double corner = 0;

    /// How far inside a point lies; negative outside.
    double depth(Point p) const
    {
        const double x = half_width - std::abs(p.x - centre.x);
        const double y = half_height - std::abs(p.y - centre.y);
        return std::min({x, y, (x + y - corner) / std::numbers::sqrt2});
    }
};

using Road = std::vector<Point>;

struct Scene {
    std::string name;
    Climate climate;
    std::vector<Plot> clearings{}; ///< Level, empty ground for guns and airfields.
    std::vector<Plot> quays{};     ///< Concrete that takes the place of natural ground.
    std::vector<Road> roads{};
    bool is_city = false;
};

/// One scene for each island map, in the same order.
inline std::array<Scene, 21> campaign_scenes()
{
    const auto at = quadrant;
    const auto gun = [](int column, int row) { return Plot{quadrant(column, row), 24, 24, 14}; };
    const auto fort = [](int column, int row) { return Plot{quadrant(column, row), 52, 48, 26}; };
    const Plot airfield{at(3.5, 1.5), 108, 96, 30};
    const Road coast_road{at(1, 0), at(1, 2),   at(1, 3),  at(1, 4),  at(2, 4), at(2, 6),
                          at(1, 6), at(1, 7.5), at(1, 10), at(2, 10), at(2, 12)};
    // clang-format off
    return {{
        {.name = "1_1", .climate = tropical,
         .clearings = {gun(1, 1), gun(6, 3), gun(4, 5), gun(6, 6), gun(1, 8)}},
        {.name = "1_2", .climate = tropical},
        {.name = "1_3", .climate = tropical, .clearings = {airfield},
         .roads = {{at(4, 1.3), at(5, 1.3), at(5.5, 0.9), at(7, 1)}}},
        {.name = "1_4", .climate = tropical},
        {.name = "1_5", .climate = tropical, .clearings = {gun(6, 1), gun(5, 4), gun(1, 5)},
         .roads = {coast_road}},
        {.name = "2_1", .climate = rocky},
        {.name = "2_2", .climate = rocky, .clearings = {gun(2, 1), gun(5, 2)}},
        {.name = "2_3", .climate = rocky},
        {.name = "2_4", .climate = rocky},
        {.name = "2_5", .climate = rocky},
        {.name = "3_1", .climate = frozen},
        {.name = "3_2", .climate = frozen},
        {.name = "3_3", .climate = frozen},
        {.name = "3_4", .climate = frozen},
        {.name = "3_5", .climate = frozen},
        {.name = "3_6", .climate = frozen,
         .clearings = {airfield, gun(2, 2), gun(5, 2), gun(2, 5), gun(5, 5)},
         .quays = {{at(3.5, 1.1), 240, 152, 30}, fort(2, 5), fort(5, 5)}},
        {.name = "4_1", .climate = industrial, .clearings = {{at(3.5, 5), 92, 30, 14}},
         .roads = {{at(2.9, 5), at(4.1, 5)}}},
        {.name = "4_2", .climate = industrial, .quays = {{at(6.2, 6.5), 76, 104, 22}}},
        {.name = "4_3", .climate = industrial, .quays = {{at(2.85, 5), 196, 35, 20}},
         .roads = {{at(0.9, 0), at(1, 2), at(0.85, 3.5), at(1, 5), at(4.15, 5)}}},
        {.name = "4_4", .climate = industrial},
        {.name = "4_5", .climate = industrial,
         .clearings = {airfield, gun(2, 1), gun(2, 4), gun(5, 2), {at(1, 2), 42, 42, 12}},
         .roads = {{at(0, 3), at(7, 3)}, {at(1, 0), at(1, 3)}, {at(6, 0), at(6, 6), at(7, 6)},
                   {at(2, 0), at(2, 4), at(3, 4), at(3, 3)}, {at(5, 0), at(5, 5), at(7, 5)},
                   {at(5, 4), at(7, 4)}, {at(0, 1), at(2, 1)}, {at(5, 1), at(7, 1)}, {at(5, 2), at(7, 2)}},
         .is_city = true},
    }};
    // clang-format on
}

} // namespace land

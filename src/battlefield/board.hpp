#pragma once

#include "core/screen.hpp"
#include "platform/geometry.hpp"
#include "platform/motion_grid.hpp"

#include <array>

/// A quadrant of the board: column 1..6 from the left, row 1..10 from the enemy's edge. 0 is off the board.
using Quad = Cell;

inline constexpr int x_Quad_Count = 6;
inline constexpr int y_Quad_Count = 10;
inline constexpr double x_Quad_Width = x_End / x_Quad_Count;
inline constexpr double y_Quad_Height = y_End / y_Quad_Count;

/// A unit made in this row or below it is the player's; the player places ships in the rows below it.
inline constexpr int y_Quad_Player_Boundry = y_Quad_Count / 2 + 1;

/// The GUI y of the bar below the board.
inline constexpr double g_Battle_UI_Height = static_cast<int>(y_GUI_End - 0.85 * y_Quad_Height);

/// Which of `count` spans of `length` holds the coordinate. The last one has no far edge.
constexpr int span_holding(double coordinate, double length, int count)
{
    int span = count;
    while (span > 0 && !(coordinate > length * (span - 1))) {
        --span;
    }
    return span;
}

constexpr int xQuad(double x)
{
    return span_holding(x, x_Quad_Width, x_Quad_Count);
}

constexpr int yQuad(double y)
{
    return span_holding(y, y_Quad_Height, y_Quad_Count);
}

// Centres are whole pixels, half a pixel short of the true middle.

constexpr double xQuad_Center(int column)
{
    return (column - 1) * x_Quad_Width + static_cast<int>(x_Quad_Width / 2);
}

constexpr double yQuad_Center(int row)
{
    return (row - 1) * y_Quad_Height + static_cast<int>(y_Quad_Height / 2);
}

constexpr Quad quad_at(Point point)
{
    return {xQuad(point.x), yQuad(point.y)};
}

constexpr Point center_of(Quad quad)
{
    return {xQuad_Center(quad.column), yQuad_Center(quad.row)};
}

constexpr bool is_on_board(Quad quad)
{
    return quad.column >= 1 && quad.column <= x_Quad_Count && quad.row >= 1 && quad.row <= y_Quad_Count;
}

/// The rectangle through the centres of the corner quadrants.
inline constexpr Rect board_frame{xQuad_Center(1), yQuad_Center(1), xQuad_Center(x_Quad_Count),
                                  yQuad_Center(y_Quad_Count)};

inline constexpr std::array<Quad, 4> enemy_carrier_block{{{3, 1}, {4, 1}, {3, 2}, {4, 2}}};
inline constexpr std::array<Quad, 4> player_carrier_block{{{3, 9}, {4, 9}, {3, 10}, {4, 10}}};

/// Whether the quadrant is one of the player carrier's.
constexpr bool scr_Is_Carrier_Spot(Quad quad)
{
    return (quad.column == 3 || quad.column == 4) && (quad.row == 9 || quad.row == 10);
}

/// Every quadrant, column by column.
inline constexpr auto all_quads = [] {
    std::array<Quad, static_cast<std::size_t>(x_Quad_Count) * y_Quad_Count> quads;
    std::size_t next = 0;
    for (int column = 1; column <= x_Quad_Count; ++column) {
        for (int row = 1; row <= y_Quad_Count; ++row) {
            quads[next++] = {column, row};
        }
    }
    return quads;
}();

/// A value for each quadrant. Off the board it reads as `T{}` and takes no writes.
template <typename T>
class Quad_Map {
public:
    T operator[](Quad quad) const { return is_on_board(quad) ? values[index_of(quad)] : T{}; }

    void set(Quad quad, const T& value)
    {
        if (is_on_board(quad)) {
            values[index_of(quad)] = value;
        }
    }

private:
    static int index_of(Quad quad) { return (quad.column - 1) * y_Quad_Count + quad.row - 1; }

    std::array<T, all_quads.size()> values{};
};

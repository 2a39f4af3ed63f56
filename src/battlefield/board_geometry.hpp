#pragma once

#include "battlefield/board.hpp"
#include "platform/motion_grid.hpp"
#include "platform/path.hpp"

#include <optional>

/// The right edge of a column and the bottom edge of a row.
constexpr double Tile_X(int column)
{
    return xQuad_Center(column) + x_Quad_Width / 2;
}

constexpr double Tile_Y(int row)
{
    return yQuad_Center(row) + y_Quad_Height / 2;
}

/// `angle` turned one step of `rate` toward `target`. It crosses 0 only between the two quarters that meet
/// there, and otherwise goes the long way round. The result may lie a little outside 0..360.
double scr_Image_Angle_Rotator(double target, double angle, double rate);

/// The point `length` pixels ahead of a picture that points up the screen at `angle` 0.
Point point_ahead(Point from, double angle, double length);

struct Segment {
    Point from;
    Point to;
};

/// The share of `first` at which it crosses `second`, or 0 if it does not.
double scr_Line_Intersect(const Segment& first, const Segment& second);

/// The share of the way from `from` to `to` that lies before the board's frame.
double scr_Check_Lines(Point from, Point to);

/// The path without diagonals that a ship would take, if there is one of at most `longest` pixels.
/// The ship's own cell is blocked afterwards.
std::optional<Path> scr_Check_Ship_Path_Distance(Motion_Grid& grid, Point start, Point goal, double longest);

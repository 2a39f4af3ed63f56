#pragma once

// Positions are in pixels with y growing downward. Angles are in degrees, counterclockwise,
// 0 pointing right and 90 up the screen.

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;
};

/// A factor for each axis. One number scales both; a negative one mirrors.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : x(both), y(both) {}
    constexpr Scale(double x, double y) : x(x), y(y) {}
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect around(Point center, double width, double height)
    {
        return {center.x - width / 2, center.y - height / 2, center.x + width / 2, center.y + height / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Point p) const
    {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool strictly_contains(Point p) const
    {
        return p.x > left && p.x < right && p.y > top && p.y < bottom;
    }
    constexpr bool overlaps(const Rect& other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
};

double to_radians(double degrees);

/// The same angle within [0, 360).
double wrap_angle(double degrees);

/// The turn from `from` to `to`, within [-180, 180).
double angle_difference(double to, double from);

double distance(Point a, Point b);

/// The direction in which `to` lies from `from`, within [0, 360).
double bearing(Point from, Point to);

/// The point `length` pixels from `from` along `direction`.
Point moved(Point from, double direction, double length);

/// Whether two reals differ by no more than the rounding that sums and turns leave behind.
bool nearly_equal(double a, double b);

#pragma once

#include "platform/geometry.hpp"

#include <vector>

class Game;
class obj_Guns;

/// The path that the player draws for a squadron, from the take-off point on.
class Flight_Path {
public:
    struct Path_Point {
        Point at;
        bool Safe_Point = true; ///< Out of reach of the enemy's anti-air guns.
    };

    Flight_Path() = default;
    explicit Flight_Path(Point take_off) : drawn{{take_off}} {}

    const std::vector<Path_Point>& points() const { return drawn; }

    /// The number of points after the take-off point.
    int i() const { return static_cast<int>(drawn.size()) - 1; }

    /// Its length from the first drawn point on.
    double Path_Distance() const { return length; }

    /// Also marks the enemy units that bombers would find there.
    void scr_Add_Point_To_Squadron_Path(Game& game, Point at);

private:
    std::vector<Path_Point> drawn;
    double length = 0;
};

/// How near to the gun a path counts as unsafe.
double danger_radius(const obj_Guns& gun);

#pragma once

#include "platform/geometry.hpp"
#include "platform/handle.hpp"

#include <optional>
#include <vector>

class Canvas;
class Game;
class obj_Scrap_Build;

/// How a bought ship arrives: scrap flies in from the screen's edges and whirls into a green starburst.
class Scrap_Assembly {
public:
    /// One step of building at `site`. True once the ship is whole.
    [[nodiscard]] bool advance(Game& game, Point site);

    void scr_Ship_Draw(Canvas& canvas, Point site) const;

private:
    struct Orbit {
        double radius;
        double turn; ///< Degrees a step.
        double angle;
    };
    struct Piece {
        Handle<obj_Scrap_Build> scrap;
        std::optional<Orbit> orbit;
    };

    void begin(Game& game);
    void pull_in(Piece& piece, Point site) const;

    std::vector<Piece> pieces;
    int Sucker_Counter = 30;
    double Suck_Speed = 5;
    double Pulse = 0.1;
    double Pulse_Angle1 = 0;
    double Pulse_Angle2 = 0;
};

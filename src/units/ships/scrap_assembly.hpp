#pragma once

#include "platform/geometry.hpp"

class Canvas;
class Game;

/// How a bought ship arrives: scrap flies in from the screen's edges and whirls into a green starburst.
class Scrap_Assembly {
public:
    /// One step of building at `site`. True once the ship is whole.
    [[nodiscard]] bool advance(Game& game, Point site);

    void scr_Ship_Draw(Canvas& canvas, Point site) const;

private:
    void begin(Game& game);

    bool Scrap_Created = false;
    int Sucker_Counter = 30;
    double Suck_Speed = 5;
    double Pulse = 0.1;
    double Pulse_Angle1 = 0;
    double Pulse_Angle2 = 0;
};

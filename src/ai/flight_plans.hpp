#pragma once

#include "ai/strategy.hpp"
#include "platform/geometry.hpp"

#include <vector>

class Game;
class Random;

/// Where every flight of a squadron launched at `base` ends.
constexpr Point landing_approach(Point base)
{
    return {base.x + 100, base.y};
}

/// The points that a squadron launched at `base` flies for the strategy, as the battle now stands.
std::vector<Point> flight_plan(const Game& game, Random& random, Squadron_Strategy strategy, Point base);

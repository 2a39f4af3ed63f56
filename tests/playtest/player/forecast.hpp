#pragma once

#include "playtest/player/situation.hpp"

#include <span>

/// A squadron and its route, from the take-off point to the landing. The fighters go first.
struct Sortie {
    Side side = Side::Player1;
    int fighters = 0;
    int bombers = 0;
    std::vector<Point> route;
};

/// The rows that so many fighters take on the player's deck.
int fighter_ranks(int fighters);

/// What the coming live phase would gain the player, less what it would cost, if every shot did its
/// average damage. The pieces are left with the hit points that they would then have.
double forecast(Situation& situation, std::span<const Sortie> sorties = {});

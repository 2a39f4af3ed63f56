#pragma once

#include "playtest/player/forecast.hpp"

/// The fighters and bombers that the carrier's ready points are best spent on. At least one aircraft.
Sortie choose_aircraft(const Game& game);

/// The points for the finger to go through with these aircraft on deck: a strike, or a patrol.
std::vector<Point> choose_flight_path(const Game& game, int fighters, int bombers);

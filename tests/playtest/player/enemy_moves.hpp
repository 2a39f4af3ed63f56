#pragma once

#include "battlefield/board.hpp"
#include "playtest/player/forecast.hpp"

class obj_Ships;
class Random;

// What the scripted player expects of the enemy.

/// The quadrants that a ship would pass, from its own on.
using Route = std::vector<Quad>;

/// A shortest route to every quadrant that the ship can reach in one move. The first is to stay put.
std::vector<Route> routes_of(const obj_Ships& ship);

/// Makes so many enemy moves, foremost ships first: each to where it has most to shoot at, or else south.
void advance_enemy(Situation& situation, int moves, bool (*may_move)(const obj_Ships&));

Sortie enemy_patrol(const Situation& situation, int fighters);

/// What an airfield sends up beside its squadron. No aircraft, for any other base.
Sortie airfield_patrol(const Situation& situation);

/// A raid on the carrier, down the lane that the fewest anti-air guns cover.
Sortie enemy_raid(const Situation& situation, int fighters, int bombers);

/// The share of the danger from bombers that the player's anti-air guns leave at this spot.
double openness(const Situation& situation, Point spot);

/// Enemy bombers look for a way round the guns, and come at the carrier over one of these.
inline constexpr std::array<Point, 3> bomber_lanes{{{60, 960}, {x_Half, 780}, {690, 960}}};

/// What the enemy has lined up on its deck, on one of the routes that its orders allow.
Sortie expected_sortie(const Situation& situation, Random& guesses);

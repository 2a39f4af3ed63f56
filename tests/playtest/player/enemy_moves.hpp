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
Sortie enemy_raid(const Situation& situation, int fighters, int bombers);

/// What the enemy has lined up on its deck, on one of the routes that its orders allow.
Sortie expected_sortie(const Situation& situation, Random& guesses);

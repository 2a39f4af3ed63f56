#pragma once

#include "core/fleet_entry.hpp"

#include <vector>

class Game;
class Random;

/// The ships that a replay of the level is fought with until it has three stars. They have no quadrants yet.
std::vector<Fleet_Entry> preset_fleet(Level_Kind level);

/// Ships drawn at random until `scrap` is spent; the last one may overdraw it.
std::vector<Fleet_Entry> patrol_fleet(Level_Kind level, int scrap, Random& random);

/// Scatters the current level's preset or patrol fleet over the player's waters, front rows first.
void deploy_replay_fleet(Game& game);

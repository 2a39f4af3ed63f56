/*
 * Looks up the ships and fixed installations that a level fields.
 */
#pragma once

#include "core/fleet_entry.hpp"

#include <vector>

std::vector<Fleet_Entry> enemy_fleet(Level_Kind level, Difficulty_Level difficulty);
std::vector<Fleet_Entry> enemy_installations(Level_Kind level);

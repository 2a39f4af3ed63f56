#pragma once

// Routes for the enemy's attacks that keep clear of the player's anti-aircraft guns.

#include "platform/path.hpp"

#include <optional>
#include <vector>

class AI;
class Object;

/// From the runway's end to the player's carrier. If the guns leave no way, it braves those over the
/// enemy's own waters, and those cells stay open until the grids are next rebuilt.
std::optional<Path> scr_Randomize_Attack_Approach(AI& driver);

/// The most valuable of the player's markers that an aircraft can reach, other than those left out, or null.
Object* scr_AI_Squadron_Targeting(AI& driver, const std::vector<const Object*>& left_out = {});

/// From `start` to the target, if there is one, or to a quadrant beside it.
std::optional<Path> scr_AI_Squadron_Target_Path(AI& driver, Point start, const Object* target);

/// Plans the driver's next attack as a tour of the best targets, up to three.
void plan_multi_target_strike(AI& driver);

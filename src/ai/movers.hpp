#pragma once

#include "platform/motion_grid.hpp"

#include <optional>

class obj_Ships;
class Object;

/// Whether this is an enemy unit that may be given the enemy's move now.
bool scr_AI_Ship_Qualifier(const obj_Ships& unit);

/// Where the unit can go: on land for a tank, at sea for any other.
Motion_Grid& movement_grid(const obj_Ships& unit);

/// The unit's way to the goal, or else to a quadrant beside it.
std::optional<Path> path_near(const obj_Ships& unit, Point goal, Steps steps = Steps::Four_Way);

// Each mover says whether it has set the unit on its way. None ends the turn, or disturbs a moving unit.
// A unit goes only as far along its path as one move takes it.

bool follow(obj_Ships& unit, const std::optional<Path>& path);

/// Also claims the quadrant in which the path ends.
bool follow_and_claim(obj_Ships& unit, const std::optional<Path>& path);

/// Two rows down, or else one, or else to a quadrant beside either. It serves for tanks as well.
bool scr_AI_Move_Ship_Down_1_or_2(obj_Ships& unit);
bool scr_AI_Move_Ship_Down_1_or_2_Precise(obj_Ships& unit);

/// Toward the target, if there is one, around the quadrants that others have claimed.
bool scr_AI_Send_Ship(obj_Ships& unit, const Object* target);

/// To the very goal, however near it is.
bool scr_AI_Send_Ship_Direct(obj_Ships& unit, Point goal, Steps steps);

#pragma once

#include "platform/motion_grid.hpp"

#include <optional>

class Object;

/// A copy of the grid in which the cell under `object` is free: no path starts or ends on a blocked one.
Motion_Grid freed_under(const Object& object, Motion_Grid grid);

/// A path to the goal, or else to the first quadrant beside it that can be reached.
/// There is none if that path is too short to lead anywhere.
std::optional<Path> scr_Check_Around_For_Path(const Motion_Grid& grid, Point start, Point goal, Steps steps);

/// The same for the goal alone.
std::optional<Path> scr_Check_Path_Precise(const Motion_Grid& grid, Point start, Point goal, Steps steps);

/// A path to a quadrant alongside the player's carrier, unless `start` is already close to it.
std::optional<Path> scr_AI_Check_Around_For_Path_To_Carrier(const Motion_Grid& grid, Point start);

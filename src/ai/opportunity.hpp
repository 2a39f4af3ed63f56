#pragma once

#include "battlefield/board.hpp"

#include <functional>

class obj_Ships;

/// Moves the ship or tank to the quadrant within one move from which its guns reach the most worth
/// for the least return fire. Says whether there was one worth going to.
bool scr_AI_Ship_Opportunity(obj_Ships& unit);

/// Scores a quadrant. It adds to `base`, which is a little higher for the first quadrant looked at.
using Quad_Valuation = std::function<double(Quad quad, double base)>;

/// Scans the board from the player's right corner, and moves the unit toward the first of the best
/// quadrants, provided that it scores above -1.
bool move_to_best_quad(obj_Ships& unit, const Quad_Valuation& value_of);

bool is_within_one_move(const obj_Ships& unit, Quad quad);

/// The summed worth of the player's units within `reach` pixels of the quadrant's centre.
double worth_in_reach(const obj_Ships& unit, Quad quad, double reach);

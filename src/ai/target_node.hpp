#pragma once

#include "core/game.hpp"

class Motion_Grid;
class obj_Ships;

/// An enemy unit's claim on the quadrant that it is bound for, so that no other unit makes for it too.
class obj_Target_Node : public obj_Battle {};

void scr_Create_Target_Node(obj_Ships& unit, Point destination);
void block_claimed_quads(const Game& game, Motion_Grid& grid);

/*
 * Marks the quadrants that units are heading for with node objects, and blocks those quadrants in
 * a path grid.
 */
#include "ai/target_node.hpp"

#include "units/ships/ship.hpp"

void scr_Create_Target_Node(obj_Ships& unit, Point destination)
{
    unit.My_Target_Node = &unit.game().create<obj_Target_Node>(destination);
}

void block_claimed_quads(const Game& game, Motion_Grid& grid)
{
    // No node is exempt, so a unit's own earlier claim blocks its quadrant as well.
    for (const obj_Target_Node& node : game.all<obj_Target_Node>()) {
        grid.block(quad_at(node.position()));
    }
}

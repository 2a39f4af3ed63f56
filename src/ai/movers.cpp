/*
 * Turns a wish to go somewhere into a path and sets the unit moving along it. Each mover takes the
 * grid for the unit's kind, frees the cell beneath the unit, searches, and hands the result to
 * follow, which refuses a missing path or a unit already under way. Some movers also claim their
 * destination, and scr_AI_Send_Ship steers around such claims.
 */
#include "ai/movers.hpp"

#include "ai/driver.hpp"
#include "ai/path_checks.hpp"
#include "ai/target_node.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/carriers/carrier.hpp"
#include "units/ships/ship.hpp"

namespace {

using Path_Check = std::optional<Path> (*)(const Motion_Grid&, Point start, Point goal, Steps);

// Works on a copy, since freed_under takes its grid by value; the shared planning grid stays
// unchanged.
Motion_Grid grid_for_search(const obj_Ships& unit)
{
    return freed_under(unit, movement_grid(unit));
}

bool move_down(obj_Ships& unit, Path_Check check)
{
    const Motion_Grid grid = grid_for_search(unit);
    for (const int rows : {2, 1}) {
        // Snaps to a row's centre: from row 3 it tries row 5, then row 4.
        const Point goal{unit.x, yQuad_Center(yQuad(unit.y + rows * y_Quad_Height))};
        if (follow_and_claim(unit, check(grid, unit.position(), goal, Steps::Four_Way))) {
            return true;
        }
    }
    return false;
}

} // namespace

bool scr_AI_Ship_Qualifier(const obj_Ships& unit)
{
    const Game& game = unit.game();
    return unit.Player_Side == Side::Player2 && game.battle().Turn == Side::Player2 && unit.Move_Available &&
           !game.the<obj_Turn_Controller>().Waiting_For_Turn_To_End;
}

// Returns the shared planning grid itself, so a caller must copy it before blocking or freeing
// cells for one search.
Motion_Grid& movement_grid(const obj_Ships& unit)
{
    AI_Grids& grids = unit.game().the<AI>().planning_grids();
    return unit.kind() == Kind::obj_Tank ? grids.Land_Movement : grids.Surface_Movement;
}

std::optional<Path> path_near(const obj_Ships& unit, Point goal, Steps steps)
{
    return scr_Check_Around_For_Path(grid_for_search(unit), unit.position(), goal, steps);
}

bool follow(obj_Ships& unit, const std::optional<Path>& path)
{
    if (!path || unit.Move_Moving) {
        return false;
    }
    scr_AI_Finger(unit, *path);
    return true;
}

bool follow_and_claim(obj_Ships& unit, const std::optional<Path>& path)
{
    if (!path || !follow(unit, path)) {
        return false;
    }
    // Claimed only after the unit has started, so a refused move leaves no claim. The claim marks
    // the path's end, which may lie beyond what this one move covers.
    scr_Create_Target_Node(unit, center_of(quad_at(path->end())));
    return true;
}

bool scr_AI_Move_Ship_Down_1_or_2(obj_Ships& unit)
{
    return move_down(unit, scr_Check_Around_For_Path);
}

bool scr_AI_Move_Ship_Down_1_or_2_Precise(obj_Ships& unit)
{
    return move_down(unit, scr_Check_Path_Precise);
}

bool scr_AI_Send_Ship(obj_Ships& unit, const Object* target)
{
    if (target == nullptr) {
        return false;
    }
    // The player's carrier has its own list of berths, and that search does not avoid claimed
    // quadrants.
    if (target == unit.game().first<obj_Carrier>()) {
        return follow_and_claim(
            unit, scr_AI_Check_Around_For_Path_To_Carrier(grid_for_search(unit), unit.position()));
    }
    // A copy, because claims are blocked in it. The unit's own cell is freed afterwards, so that a
    // claim there cannot shut it in.
    Motion_Grid grid = movement_grid(unit);
    block_claimed_quads(unit.game(), grid);
    return follow_and_claim(unit, scr_Check_Around_For_Path(freed_under(unit, grid), unit.position(),
                                                            target->position(), Steps::Four_Way));
}

// Accepts no neighbouring quadrant in place of the goal, has no minimum length and makes no claim.
bool scr_AI_Send_Ship_Direct(obj_Ships& unit, Point goal, Steps steps)
{
    return follow(unit, grid_for_search(unit).find_path(unit.position(), goal, steps));
}

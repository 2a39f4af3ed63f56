/*
 * Scores quadrants and sends a unit toward the best one. The scan in move_to_best_quad is general
 * and takes its scoring as a function; scr_AI_Ship_Opportunity supplies one that weighs targets in
 * reach against enemy coverage. Worth comes from the Target_Value of the player's markers, so
 * those values must be up to date before units are scored.
 */
#include "ai/opportunity.hpp"

#include "ai/driver.hpp"
#include "ai/movers.hpp"
#include "battlefield/board_geometry.hpp"
#include "core/data/unit_types.hpp"
#include "units/ships/submarine.hpp"
#include "units/target_markers.hpp"

#include <vector>

namespace {

constexpr double worthless = -1;
// Lies below the threshold of -1, so a quadrant beyond one move can never be chosen.
constexpr double out_of_reach = -100;
constexpr double reach_allowance = 1.2; ///< Guns hit a hull, which begins well before its centre.
constexpr double cost_of_return_fire = 8;

// Holds one entry for each gun that can hit surface targets, so a target within reach of two guns
// counts twice.
std::vector<double> gun_reaches(const obj_Ships& unit)
{
    if (unit.kind() == Kind::obj_Sub) {
        return {obj_Sub::Surface_Range};
    }
    std::vector<double> reaches;
    for (const std::optional<Kind>& gun : unit.Gun_Slot) {
        if (const double reach = gun ? gun_info(*gun).surface_range : 0; reach > 0) {
            reaches.push_back(reach);
        }
    }
    return reaches;
}

} // namespace

bool scr_AI_Ship_Opportunity(obj_Ships& unit)
{
    const std::vector<double> reaches = gun_reaches(unit);
    const Quad_Map<int>& coverage = unit.game().the<AI>().planning_grids().Surface_Coverage_Array;
    return move_to_best_quad(unit, [&](Quad quad, double base) {
        if (!is_within_one_move(unit, quad)) {
            return out_of_reach;
        }
        double shootability = base;
        for (const double reach : reaches) {
            shootability += worth_in_reach(unit, quad, reach_allowance * reach);
        }
        // With a base of -1, worth 16 under coverage 1 scores -1 + 16 - 8 = 7, while worth 7 there
        // scores -2 and is rejected.
        return shootability - cost_of_return_fire * coverage[quad];
    });
}

bool move_to_best_quad(obj_Ships& unit, const Quad_Valuation& value_of)
{
    std::optional<Quad> best;
    double best_value = worthless;
    double base = 0;
    for (int row = y_Quad_Count; row >= 1; --row) {
        for (int column = x_Quad_Count; column >= 1; --column) {
            // The comparison is strict, so the earliest quadrant wins a tie, and a score of
            // exactly -1 is never taken.
            if (const double value = value_of({column, row}, base); value > best_value) {
                best = Quad{column, row};
                best_value = value;
            }
            // Only the first quadrant starts from 0. Any other needs a positive net score to pass
            // the threshold.
            base = worthless;
        }
    }
    return best && follow(unit, path_near(unit, center_of(*best)));
}

bool is_within_one_move(const obj_Ships& unit, Quad quad)
{
    // A path bends at the true middles of cells, half a pixel from the centres that units stand on.
    constexpr double slack = 1;
    // A Move_Distance of 2 allows a path of two quadrant heights plus one pixel.
    const double longest = unit.Move_Distance * y_Quad_Height + slack;
    return scr_Check_Ship_Path_Distance(movement_grid(unit), unit.position(), center_of(quad), longest)
        .has_value();
}

double worth_in_reach(const obj_Ships& unit, Quad quad, double reach)
{
    double worth = 0;
    for (const obj_Player_Surface_Target& marker : unit.game().all<obj_Player_Surface_Target>()) {
        if (distance(center_of(quad), marker.position()) <= reach) {
            worth += marker.Target_Value;
        }
    }
    return worth;
}

/*
 * Plans the air attacks of the enemy over the driver's Air_Coverage grid, whose blocked cells the
 * paths avoid. Targets are picked by value among those reachable from the runway's end, then
 * joined by paths into legs. The result is left on the driver: Air_Attack holds the path to the
 * first target, and Strike_Legs is filled only when a second one can be joined to it.
 */
#include "ai/strike_planning.hpp"

#include "ai/driver.hpp"
#include "ai/path_checks.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/target_markers.hpp"

#include <algorithm>

namespace {

// A band across the full width. Rows are a tenth of the height each, so it starts within row 3 and
// ends within row 5.
constexpr Rect home_waters{0, 0.28 * y_End, x_End, 0.41 * y_End};

Point runway_end(const AI& driver)
{
    return driver.game().the<obj_AI_Carrier>().Full_Take_Off;
}

// Straight home if the last target's own guns hem the squadron in.
Path return_flight(AI& driver, const Object& last_target)
{
    const auto& home = driver.game().the<obj_AI_Carrier>();
    return scr_AI_Squadron_Target_Path(driver, last_target.position(), &home)
        .value_or(Path({last_target.position(), home.position()}));
}

} // namespace

std::optional<Path> scr_Randomize_Attack_Approach(AI& driver)
{
    const auto* target = driver.game().first<obj_Carrier>();
    if (std::optional<Path> path = scr_AI_Squadron_Target_Path(driver, runway_end(driver), target)) {
        return path;
    }
    // This changes the shared grid itself, not a copy, so later searches see the opened cells too.
    driver.planning_grids().Air_Coverage.free_area(home_waters);
    return scr_AI_Squadron_Target_Path(driver, runway_end(driver), target);
}

Object* scr_AI_Squadron_Targeting(AI& driver, const std::vector<const Object*>& left_out)
{
    Object* best = nullptr;
    double best_value = 0;
    for (obj_Player_Surface_Target& marker : driver.game().all<obj_Player_Surface_Target>()) {
        // The cheap tests come first, as the last one copies the grid and searches it. The strict
        // comparison keeps the earlier marker on a tie and never picks one worth zero or less.
        if (marker.Target_Value > best_value && std::ranges::find(left_out, &marker) == left_out.end() &&
            scr_Check_Around_For_Path(freed_under(marker, driver.planning_grids().Air_Coverage),
                                      runway_end(driver), marker.position(), Steps::Eight_Way)) {
            best = &marker;
            best_value = marker.Target_Value;
        }
    }
    return best;
}

std::optional<Path> scr_AI_Squadron_Target_Path(AI& driver, Point start, const Object* target)
{
    if (target == nullptr) {
        return std::nullopt;
    }
    return scr_Check_Around_For_Path(driver.planning_grids().Air_Coverage, start, target->position(),
                                     Steps::Eight_Way);
}

void plan_multi_target_strike(AI& driver)
{
    Object* first = scr_AI_Squadron_Targeting(driver);
    Object* second = scr_AI_Squadron_Targeting(driver, {first});
    Object* third = scr_AI_Squadron_Targeting(driver, {first, second});

    driver.Strike_Legs.clear();
    driver.Air_Attack = scr_AI_Squadron_Target_Path(driver, runway_end(driver), first);
    // Also the way out when there is no first target, so first is not null below.
    if (!driver.Air_Attack) {
        return;
    }
    // The second target was chosen for its reach from the runway, not from the first target, so
    // this leg can still fail. Air_Attack then stands alone with no legs.
    const std::optional<Path> second_leg = scr_AI_Squadron_Target_Path(driver, first->position(), second);
    if (!second_leg) {
        return;
    }
    driver.Strike_Legs = {{*driver.Air_Attack, first}, {*second_leg, second}};
    // second is not null here, or second_leg would have been empty. third may be null, which also
    // leads to the else branch.
    if (const auto third_leg = scr_AI_Squadron_Target_Path(driver, second->position(), third)) {
        driver.Strike_Legs.push_back({*third_leg, third});
        driver.Strike_Legs.push_back({return_flight(driver, *third), {}});
    } else {
        // A third target with no leg of its own gets a straight run from home.
        driver.Strike_Legs.push_back({return_flight(driver, *second), third});
    }
}

/*
 * Decides whether a submarine is up or down by writing its Underwater flag, under one of three
 * rules: any player marker near, a hull near but no gun coverage, or one given target near. The
 * flag is set afresh on each call, so a submarine also dives again when its reason to surface has
 * gone.
 */
#include "ai/submarine_rules.hpp"

#include "ai/driver.hpp"
#include "units/ships/submarine.hpp"
#include "units/target_markers.hpp"

namespace {

constexpr double assassin_range = 1.1 * obj_Sub::Surface_Range;

bool has_hull_in_range(const obj_Sub& sub)
{
    for (const obj_Player_Surface_Target& marker : sub.game().all<obj_Player_Surface_Target>()) {
        // Tests the marker's shape, so a hull whose edge reaches into the circle counts even if
        // its centre lies outside.
        if (marker.shape().touches_circle(sub.position(), obj_Sub::Surface_Range)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool scr_AI_Surface_Subs(obj_Sub& sub)
{
    sub.Underwater =
        find_marker<obj_Player_Surface_Target>(sub.game(), sub.position(), obj_Sub::Surface_Range) == nullptr;
    return !sub.Underwater;
}

void scr_AI_Stealth_Sub(obj_Sub& sub)
{
    const Quad_Map<int>& coverage = sub.game().the<AI>().planning_grids().Surface_Coverage_Array;
    sub.Underwater = coverage[quad_at(sub.position())] > 0 || !has_hull_in_range(sub);
}

void scr_AI_Assassin_Sub(obj_Sub& sub, const Object* target)
{
    sub.Underwater = target == nullptr || distance(sub.position(), target->position()) > assassin_range;
}

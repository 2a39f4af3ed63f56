/*
 * Runs a submarine in two alternating modes: outside the live phase step() sends it along its
 * route, and in the live phase it may come up, aim and fire. Underwater is the order and Alpha the
 * slow response to it, moved by dive() and surface(), while surface() can also cancel an order to
 * come up. The navigation is inherited, with claim() and meet_closed_quad() switched off while
 * submerged. attack() must follow surface(), since it relies on that decision.
 */
#include "units/ships/submarine.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_geometry.hpp"
#include "battlefield/particle_types.hpp"
#include "core/data/balance.hpp"
#include "squadrons/hud/health_bars.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/shells.hpp"
#include "units/weapons/targeting.hpp"

namespace {

constexpr Scale sub_scale{0.35, 0.3};
constexpr double sub_depth = -0.2;
constexpr double sub_speed = 10;
constexpr double dive_rate = 0.05;
constexpr int splashes_each_step = 3;

/// It cannot come up with anything this close over its centre.
constexpr double headroom = 3;

constexpr double Turn_Speed = 3;
constexpr double aim_tolerance = 10;
constexpr int Reload_Time = 100;
constexpr int reload_alarm = 0;
constexpr Shot_Terms torpedo_terms{
    .Surface_Accuracy = 0.5, .Crit_Chance = 0.3, .Surface_Damage = 150, .Surface_Minimum_Damage = 100};

/// `alpha` one step nearer to `goal`, and exactly that at the last step.
double faded_toward(double goal, double alpha)
{
    const double next = alpha + (goal > alpha ? dive_rate : -dive_rate);
    // Steps of 0.05 add up with rounding errors; without the snap to the goal, the exact tests for
    // 0 and 1 elsewhere could fail. A full fade takes 20 steps.
    return nearly_equal(next, goal) ? goal : next;
}

} // namespace

obj_Sub::obj_Sub() : obj_Ships(Kind::obj_Sub, spr_Sub, sub_scale)
{
    Move_Speed = sub_speed;
    depth = sub_depth;
}

void obj_Sub::step()
{
    if (HP <= 0) {
        die(g_Depth_Projectile - 1);
        return;
    }
    scr_Ready_Ship_For_Battle();
    const bool live = game().phase() == Battle_Phase::Live;
    if (!live) {
        travel();
    }
    if (Underwater) {
        dive();
    } else if (live) {
        surface();
        attack();
    }
    if (!Underwater && Self_Target_Instance) {
        carry_marker();
    }
    visible = true;
}

void obj_Sub::travel()
{
    steady_outside_live_phase();
    navigate();
    if (has_left_its_quad()) {
        enter_new_quad();
    }
    turn_picture();
    clear_reached_target_node();
}

void obj_Sub::leave_wake()
{
    game().battle().Ripples.burst(Ripple, position(), Underwater ? 1 : 2);
}

// Submerged, it closes no quadrant to others, and none is closed to it.

void obj_Sub::claim(Quad quad)
{
    if (!Underwater) {
        obj_Ships::claim(quad);
    }
}

void obj_Sub::meet_closed_quad()
{
    // Submerged, it passes on with My_Quad still naming the last quadrant it could enter.
    if (!Underwater) {
        obj_Ships::meet_closed_quad();
    }
}

void obj_Sub::dive()
{
    if (Alpha > 0) {
        Alpha = faded_toward(0, Alpha);
        scr_Submarine_Random_Splash();
    }
    if (Alpha == 0) {
        // The marker goes only when the fade is over, so weapons can still find the submarine
        // while it sinks from view.
        Self_Target_Instance.destroy();
    }
}

void obj_Sub::surface()
{
    if (is_blocked_from_surfacing()) {
        // Giving up the order here makes the next step dive again. The check is repeated at each
        // live step, so even a fully surfaced submarine can be sent down.
        Underwater = true;
    } else if (Alpha < 1) {
        Alpha = faded_toward(1, Alpha);
        scr_Submarine_Random_Splash();
    } else {
        carry_marker();
    }
}

bool obj_Sub::is_blocked_from_surfacing() const
{
    for (const obj_Player_Surface_Target& marker : game().all<obj_Player_Surface_Target>()) {
        if (marker.shape().touches_circle(position(), headroom)) {
            return true;
        }
    }
    // It does not block itself: step() calls surface() only while its own Underwater is false.
    for (const obj_Sub& other : game().all<obj_Sub>()) {
        if (other.Underwater && other.shape().touches_circle(position(), headroom)) {
            return true;
        }
    }
    return false;
}

void obj_Sub::scr_Submarine_Random_Splash()
{
    for (int k = 0; k < splashes_each_step; ++k) {
        game().battle().Ripples.burst(Ripple, scr_Randomize_Target_Hit(game().effects_random, *this));
    }
}

void obj_Sub::attack()
{
    // surface() may have set Underwater a moment ago, so it is tested again.
    Combatant* const target =
        Underwater ? nullptr : scr_Targeting_System_For_Ships(game(), Player_Side, position(), Surface_Range);
    if (target == nullptr) {
        return;
    }
    // While it aims, its heading is its picture's angle: a quarter turn short of where the bow points.
    const double aim = wrap_angle(bearing(position(), target->position()) - 90);
    set_direction(scr_Image_Angle_Rotator(aim, direction(), Turn_Speed));
    image_angle = direction();
    if (!Reloading && angle_difference(direction(), aim) <= aim_tolerance) {
        fire_torpedo(*target);
    }
}

void obj_Sub::fire_torpedo(Combatant& target)
{
    // Half the scaled picture height leads from the centre to the bow: a height of 200 would give
    // 30.
    const Point bow = point_ahead(position(), image_angle, spr_Sub.height * sub_scale.y / 2);
    game().create<obj_Torpedo>(bow, Shot{.side = Player_Side, .target = &target, .terms = torpedo_terms});
    Reloading = true;
    alarm[reload_alarm] = Reload_Time;
}

void obj_Sub::on_alarm(int /*index*/)
{
    Reloading = false;
}

void obj_Sub::draw(Canvas& canvas)
{
    if (Alpha == 1) {
        scr_Ship_Predraw(canvas);
        scr_Ships_Draw_Healthbar(canvas, *this);
    }
    if (Alpha > 0) {
        draw_hull(canvas, 0.5 * Alpha, 0.9 * Alpha);
    }
}

/*
 * Drives a land unit in two stages: first straight to its start point, without claiming quadrants
 * on the way, then along its route with the ship navigation. can_cross() turns the ship rule
 * round, which keeps it on land. Death is tested only after the movement of the step.
 */
#include "units/ships/tank.hpp"

#include "assets.hpp"
#include "core/data/balance.hpp"
#include "squadrons/hud/health_bars.hpp"

#include <cmath>

namespace {

constexpr double tank_scale = 0.2;
constexpr double tank_depth = -0.2;

} // namespace

obj_Tank::obj_Tank() : obj_Ships(Kind::obj_Tank, spr_Tank, tank_scale)
{
    depth = tank_depth;
}

void obj_Tank::step()
{
    scr_Ready_Ship_For_Battle();
    mount_new_guns();
    if (!Self_Target_Instance) {
        carry_marker();
    }
    turn_picture();
    if (Approaching) {
        drive_in();
    } else {
        drive();
    }
    if (HP <= 0) {
        die(g_Depth_Surface - 1);
        return;
    }
    rock();
    visible = true;
}

void obj_Tank::drive_in()
{
    // Without a Start the goal is its own position, so the approach ends at the first step.
    const Point goal = Start.value_or(position());
    // Each axis is tested alone and the position is not snapped, so it may stop up to Move_Speed
    // off on both.
    if (std::abs(x - goal.x) <= Move_Speed && std::abs(y - goal.y) <= Move_Speed) {
        Approaching = false;
        Move_Moving = false;
        speed = 0;
    } else {
        move_toward(goal, Move_Speed);
    }
}

void obj_Tank::drive()
{
    ping_radar();
    steady_outside_live_phase();
    navigate();
    if (has_left_its_quad()) {
        enter_new_quad();
    }
    carry_marker();
    clear_reached_target_node();
}

bool obj_Tank::can_cross(Quad quad) const
{
    return !obj_Ships::can_cross(quad);
}

void obj_Tank::draw(Canvas& canvas)
{
    scr_Ship_Predraw(canvas);
    scr_Ships_Draw_Healthbar(canvas, *this);
    draw_hull(canvas);
}

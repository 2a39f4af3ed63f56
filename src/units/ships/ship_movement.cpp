// How a surface unit follows its waypoints, claims the quadrants it enters and backs out of closed ones.

#include "ai/target_node.hpp"
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_geometry.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/particle_types.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "units/ships/ship.hpp"

#include <cmath>

namespace {

/// Hulls are pictured with the bow up.
constexpr double Image_Angle_Offset = -90;

} // namespace

void obj_Ships::prepare_for_round()
{
    route.clear();
    Move_Traveled = 0;
    Move_Moving = false;
    Move_Available = Cool_Down == 0;
}

void obj_Ships::steady_outside_live_phase()
{
    if (game().phase() != Battle_Phase::Live) {
        wobble.Shaking = false;
    }
}

// Waypoints left and not parked means it sails on. A finished route parks it and draws it to the
// centre of its quadrant, again at each step until the route is cleared. An empty route does
// nothing, which is why the second branch also asks for route.i() > 0.
void obj_Ships::navigate()
{
    if (game().mode() != Screen_Mode::Battle) {
        // Caught under way by the results, it would hold its course over land and off the board.
        speed = 0;
        return;
    }
    if (wobble.Shaking) {
        return;
    }
    if (Move_Available) {
        // follow_route() takes Move_Available away at once, so a later park() holds even with
        // waypoints left.
        Parked = false;
    }
    if (route.i() > route.j && !Parked) {
        follow_route();
    } else if (route.j >= route.i() && route.i() > 0) {
        park();
        return_to_quad_center();
    }
}

void obj_Ships::follow_route()
{
    Move_Moving = true;
    Move_Available = false;
    if (Player_Side == Side::Player1 && game().is_current_level(Level_Kind::obj_lvl_1_3)) {
        game().current_level().Ship_Has_Been_Moved = true;
    }

    const Point waypoint = route.points[route.j];
    if (position() != waypoint) {
        head_for(waypoint);
    }
    // Taking the waypoint from within one step's travel keeps the unit from overshooting it: with
    // a Move_Speed of 10, one that is 8 away is snapped to.
    if (distance(position(), waypoint) <= Move_Speed) {
        reach_waypoint(waypoint);
    }
    // Move_Traveled counts waypoints, not distance. With a Move_Distance of 3, the third waypoint
    // reached ends the turn and parks the unit, whatever is left of the route.
    if (Move_Traveled >= Move_Distance) {
        scr_Turn_Ends(game());
        park();
    }
}

/// It turns on the spot, and only then gets under way. Out of a bump it goes astern without turning.
void obj_Ships::head_for(Point waypoint)
{
    const double course = bearing(position(), waypoint);
    if (!Bumping && !nearly_equal(angle_difference(course, direction()), 0)) {
        set_direction(scr_Image_Angle_Rotator(course, direction(), Rotation_Speed));
        speed = 0;
        return;
    }
    leave_wake();
    if (!Bumping && speed != Move_Speed) {
        sound_engines();
    }
    move_toward(waypoint, Move_Speed);
}

void obj_Ships::reach_waypoint(Point waypoint)
{
    set_position(waypoint);
    speed = 0;
    ++Move_Traveled;
    ++route.j;
    if (Bumping) {
        Bumping = false;
        // Going astern pointed the heading backwards, so the one saved at the bump is put back.
        set_direction(Bumping_Angle);
    }
}

void obj_Ships::park()
{
    Move_Moving = false;
    Parked = true;
    Move_Traveled = 0;
    // navigate() parks a unit with a finished route step after step, so a running count must not
    // be refilled.
    if (Cool_Down == 0) {
        Cool_Down = Cool_Down_Max;
    }
}

void obj_Ships::return_to_quad_center()
{
    const Point center = center_of(quad_at(position()));
    if (distance(position(), center) < Move_Speed) {
        set_position(center);
        speed = 0;
    } else {
        move_toward(center, Move_Speed);
    }
}

void obj_Ships::leave_wake()
{
    game().battle().Ripples.burst(Ripple, position(), 2);
}

void obj_Ships::sound_engines()
{
    const double pitch = game().effects_random.real(0.7, 1.3);
    game().play_if_sound_on(snd_Ship_Move, {.priority = 10, .pitch = pitch});
    game().play_if_sound_on(snd_Ship_Move, {.priority = 10, .pitch = 2 * pitch});
}

void obj_Ships::enter_new_quad()
{
    const Quad quad = quad_at(position());
    if (game().battle().Ship_Map[quad] == QUAD_EMPTY && can_cross(quad)) {
        // The old quadrant has to be let go before My_Quad is overwritten, as release_quad() looks
        // it up there.
        release_quad();
        My_Quad = quad;
        claim(quad);
    } else {
        meet_closed_quad();
    }
}

// True from scr_Is_Island_Spot() lets a ship pass, so here it stands for a quadrant without land;
// obj_Tank turns the answer round.
bool obj_Ships::can_cross(Quad quad) const
{
    return scr_Is_Island_Spot(game(), quad);
}

void obj_Ships::claim(Quad quad)
{
    game().battle().occupy(quad, occupant_code(Player_Side), this);
}

void obj_Ships::release_quad()
{
    // A ship may have taken the quadrant over a submerged submarine, and must not lose it when that leaves.
    if (game().battle().Ship_Map_IDs[My_Quad].is(this)) {
        game().battle().vacate(My_Quad);
    }
}

/// The rest of its route gives way to one last waypoint: the quadrant it came from.
void obj_Ships::meet_closed_quad()
{
    // The waypoint being approached goes too. With j at 2 of 5 points, points 2 to 4 are dropped
    // and the way back becomes the new point 2.
    route.points.resize(route.j);
    route.points.push_back(center_of(My_Quad));
    // A second call while it is still going astern would otherwise save the reversed heading.
    if (!Bumping) {
        Bumping = true;
        Bumping_Angle = direction();
    }
}

void obj_Ships::turn_picture()
{
    // A heading of 90 gives a picture angle of 0. During a bump the saved heading is shown, so the
    // hull does not swing round while it backs out.
    image_angle = (Bumping ? Bumping_Angle : direction()) + Image_Angle_Offset;
}

void obj_Ships::rock()
{
    wobble.scr_Object_Shake_Step(*this, center_of(quad_at(position())));
}

void obj_Ships::clear_reached_target_node()
{
    if (My_Target_Node && My_Target_Node->position() == position()) {
        scr_Destroy_Target_Node();
    }
}

void obj_Ships::scr_Destroy_Target_Node()
{
    My_Target_Node.destroy();
}

bool obj_Ships::scr_Ship_Movement_Check(Quad quad) const
{
    const Quad own = quad_at(position());
    // Straight-line reach in quadrants: with a Move_Distance of 2, two columns away is in range,
    // but two columns and one row, about 2.24, is not.
    return std::hypot(quad.column - own.column, quad.row - own.row) <= Move_Distance &&
           !scr_Is_Carrier_Spot(quad);
}

bool scr_Path_Finding_Okay(const Game& game, Quad previous, Quad next)
{
    // Only the four quadrants that share a side can pass; a diagonal neighbour counts as 2 steps.
    const int steps = std::abs(next.column - previous.column) + std::abs(next.row - previous.row);
    return steps == 1 && game.battle().Ship_Map[next] == QUAD_EMPTY && scr_Is_Island_Spot(game, next);
}

void scr_Player_Ships_End_Turn(Game& game)
{
    for (obj_Ships& ship : game.all<obj_Ships>()) {
        if (ship.Player_Side == Side::Player1) {
            ship.Move_Available = false;
        }
    }
    game.battle().Turn = Side::Player2;
    if (auto* const turns = game.first<obj_Turn_Controller>()) {
        turns->Player1_Turns = 0;
        turns->New_Turn = true;
    }
}

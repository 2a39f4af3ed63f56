/*
 * Flies an aircraft from the deck, along its squadron's route and back to its carrier. It does not
 * follow the route itself: `leader`, a point without a picture, runs from waypoint to waypoint,
 * and the aircraft is drawn towards its own Offset from that point. Each step steers first, then
 * uses the weapon, then lands or dies, and only afterwards looks for a target and moves the
 * leader. The aircraft also reports back to the squadron, whose launches wait for Taking_Off to
 * clear and whose Aircraft_Count falls as aircraft leave.
 */
#include "units/aircraft/aircraft.hpp"

#include "battlefield/board_geometry.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/level_record.hpp"
#include "core/data/balance.hpp"
#include "core/player_records.hpp"
#include "squadrons/hud/health_bars.hpp"
#include "squadrons/reclaim_ready.hpp"
#include "squadrons/squadron_record.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/effects/flare.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/missile.hpp"

namespace {

constexpr double Rotation_Speed = 15;
constexpr double Adjustment_Rotation_Speed = 3;

/// The share of the way to its place in the formation that an aircraft makes good each step.
constexpr double formation_pull = 0.1;

constexpr double take_off_pace = 0.9 * Air_Speed;
constexpr double take_off_growth = 0.8;
constexpr double approach_shrink = 0.1;
constexpr double touch_down_size = 0.05;

bool is_unset(Point waypoint)
{
    // One coordinate of exactly 0 is enough for a waypoint to count as unset, so a real one must
    // not lie on either axis.
    return waypoint.x == 0 || waypoint.y == 0;
}

} // namespace

void obj_Aircraft::Path_Finder::head_for(Point goal, double pace)
{
    // Only the course is set here; the leader moves at the end of step().
    direction = bearing(position, goal);
    speed = pace;
}

obj_Aircraft::obj_Aircraft(Kind kind, const Airframe& airframe, const Orders& orders)
    : Flying_Unit(kind, orders.side), Squad_Instance(&orders.squadron), Offset(orders.offset),
      airframe(airframe)
{
    depth = g_Depth_Air;
    image_scale = obj_Carriers::Plane_Image_Scale;
}

void obj_Aircraft::on_create()
{
    leader.position = position();
    if (const obj_Carriers* carrier = own_carrier()) {
        set_direction(bearing(position(), carrier->Take_Off));
        image_angle = direction();
    }
}

void obj_Aircraft::on_alarm(int index)
{
    if (index == reload_alarm) {
        Can_Shoot = true;
    }
}

void obj_Aircraft::step()
{
    ping_radar();
    if (game().phase() == Battle_Phase::Live) {
        scr_Aircraft_Behavior();
    } else {
        // Outside the Live phase both speeds are cleared, or the aircraft and its leader would
        // drift on.
        speed = 0;
        leader.speed = 0;
    }
    // Landing or dying may just have destroyed it, and then the rest of the step must not run.
    if (!exists()) {
        return;
    }
    carry_marker();
    watch_for_target();
    if (Afterburning) {
        trail_afterburner();
    }
    leader.position = moved(leader.position, leader.direction, leader.speed);
}

void obj_Aircraft::scr_Aircraft_Behavior()
{
    // Once the battle is decided nobody steers: the winner's aircraft drift on.
    if (!game().any<obj_Battle_End_Cameraman>()) {
        if (Taking_Off) {
            take_off();
        }
        // This is no `else`: in the step that completes the take-off, the aircraft already starts
        // on its route.
        if (!Taking_Off && both_carriers_exist()) {
            fly_route();
        }
    }
    use_weapon();
    image_angle = scr_Image_Angle_Rotator(direction(), image_angle, Rotation_Speed);

    // Landing comes first, so HP is no longer looked at once the route is done.
    if (Landing) {
        land();
    } else if (HP <= 0) {
        die();
    }
}

void obj_Aircraft::take_off()
{
    grow(take_off_growth * airframe.Image_ScaleUp);
    const double progress = Image_Scale() / airframe.Final_Image_Size;

    const obj_Carriers* const carrier = own_carrier();
    if (carrier != nullptr && Squad_Instance) {
        leader.head_for(carrier->Take_Off, take_off_pace);
        // The line spreads out as it climbs.
        const Point place = point_ahead(leader.position, leader.direction, Offset * progress);
        // In the first half of the climb the aircraft sits exactly on its place. After that it
        // closes only a share of the gap, equal to its image scale: 60 percent at a scale of 0.6.
        if (progress < 0.5) {
            set_position(place);
        } else {
            move_toward(place, distance(position(), place) * Image_Scale());
        }
    }
    // fly_route() turns the formation on from this heading, so it must be current when the climb
    // ends.
    Adjusted_Direction = direction();

    if (progress >= 1) {
        image_scale = airframe.Final_Image_Size;
        Taking_Off = false;
        Can_Shoot = true;
        if (Squad_Instance) {
            // The first aircraft up clears the flag for the entire wave, and the squadron may
            // launch the next one.
            Squad_Instance->Taking_Off = false;
        }
    }
}

void obj_Aircraft::fly_route()
{
    // The pace is fixed before the timer runs down, so the last afterburner step still has double
    // speed.
    const double pace = Afterburning ? 2 * Air_Speed : Air_Speed;
    if (Afterburning && --Afterburner_Timer <= 0) {
        Afterburning = false;
    }
    if (!Landing && Squad_Instance) {
        lead_along_route(pace);
    }
    // lead_along_route() may just have set Landing. From then on land() moves the aircraft, and
    // the pull towards the formation would work against it.
    if (Landing) {
        return;
    }
    if (Flare_On) {
        scr_Aircraft_Behavior_Flare_On();
    }
    // The formation's heading turns gradually after the leader's, so at a sharp corner the places
    // swing round and do not jump.
    Adjusted_Direction =
        scr_Image_Angle_Rotator(leader.direction, Adjusted_Direction, Adjustment_Rotation_Speed);
    const Point place = point_ahead(leader.position, Adjusted_Direction, Offset);
    // A gap of 40 closes by 4 in a step. On a long straight the aircraft settles about ten paces
    // behind its place, where a tenth of the gap equals the leader's pace.
    move_toward(place, distance(position(), place) * formation_pull);
}

void obj_Aircraft::lead_along_route(double pace)
{
    const Waypoint_List& route = Squad_Instance->route;
    if (j < route.i() && is_unset(route.points[j])) {
        ++j;
    }
    if (j < route.i()) {
        leader.head_for(route.points[j], pace);
        // Anything nearer than one pace counts as reached; otherwise the leader could step over
        // the waypoint and turn back for it again and again.
        if (distance(leader.position, route.points[j]) < pace) {
            ++j;
        }
    }
    // With an empty route this is true at once, and the aircraft goes straight to landing.
    Landing = j >= route.i();
}

// One missile is drawn off each step, the youngest first.
void obj_Aircraft::scr_Aircraft_Behavior_Flare_On()
{
    obj_Missile* pursuer = nullptr;
    for (obj_Missile& missile : game().all<obj_Missile>()) {
        if (missile.TargetID.is(this)) {
            pursuer = &missile;
        }
    }
    if (pursuer != nullptr) {
        // The missile now chases the flare, so the next step finds a different pursuer, if there
        // is one.
        pursuer->TargetID = &game().create<obj_Flare>(position());
    }
}

void obj_Aircraft::watch_for_target()
{
    if (Can_Shoot && !Target_Aquired) {
        TargetID = sense();
        Target_Aquired = static_cast<bool>(TargetID);
    }
}

void obj_Aircraft::use_weapon()
{
    if (Target_Aquired && Can_Shoot && Ammo > 0) {
        // The target is given up before the attack. If attack() fails, watch_for_target() senses
        // afresh, and neither ammunition nor reload time is spent.
        Target_Aquired = false;
        if (attack(TargetID.get())) {
            Can_Shoot = false;
            --Ammo;
            alarm[reload_alarm] = airframe.Reload_Time;
        }
    }
    if (Ammo == 0) {
        // This is called at each step while Ammo is 0, not just once, so an override must bear
        // repetition.
        on_out_of_ammo();
    }
}

void obj_Aircraft::land()
{
    if (!both_carriers_exist()) {
        return;
    }
    const obj_Carriers& carrier = *own_carrier();
    // The first stage heads for the Landing point, the second for the carrier's centre. Approach
    // changes only in the first, so there is no way back from the second.
    if (!Approach) {
        move_toward(carrier.Landing, Air_Speed);
        grow(-approach_shrink * airframe.Image_ScaleUp);
        Approach = distance(position(), carrier.Landing) <= Air_Speed;
    } else {
        if (distance(position(), carrier.position()) > Air_Speed) {
            move_toward(carrier.position(), Air_Speed);
        } else {
            speed = 0;
        }
        grow(-airframe.touch_down_shrink * airframe.Image_ScaleUp);
    }
    // Size alone ends the landing, wherever the aircraft is by then.
    if (Image_Scale() <= touch_down_size) {
        scr_Landing();
    }
}

void obj_Aircraft::scr_Landing()
{
    // The full cost goes to New_Ready, and the token made by return_to_carrier() adds its share to
    // Ready later. The carrier is not checked here, so call this only after both_carriers_exist(),
    // as land() does.
    own_carrier()->New_Ready += airframe.Ready_Cost;
    return_to_carrier();
}

void obj_Aircraft::scr_Aircraft_Return_Ready()
{
    // This way home skips the landing: the token is made, but New_Ready gets nothing.
    if (both_carriers_exist()) {
        return_to_carrier();
    }
}

void obj_Aircraft::return_to_carrier()
{
    leave_squadron();
    Self_Target_Instance.destroy();
    game().create<obj_Reclaim_Ready>(position(), Player_Side, airframe.Ready_Cost);
    destroy();
}

void obj_Aircraft::die()
{
    // If the wave's last climbing aircraft fell without clearing this flag, the squadron would
    // wait forever to launch the next.
    if (Taking_Off && Squad_Instance) {
        Squad_Instance->Taking_Off = false;
    }
    leave_squadron();
    crash();
    if (Player_Side == Side::Player1) {
        game().current_level().count_aircraft_lost();
    }
    ++game().player(Player_Side).Aircraft_Lost;
}

void obj_Aircraft::leave_squadron()
{
    if (Squad_Instance) {
        // This must run once per aircraft, since the squadron waits for a count of exactly 0 and a
        // second call would carry it past that.
        --Squad_Instance->Aircraft_Count;
    }
}

void obj_Aircraft::trail_afterburner() const
{
    // The negative distance puts the flame behind the centre, by 0.4 of the sprite's drawn height.
    burn_brightly(game(), moved(position(), direction(), -0.4 * shown_sprite->height * Image_Scale()));
}

void obj_Aircraft::draw(Canvas& canvas)
{
    // The correction is added only for drawing; image_angle itself stays a plain heading.
    draw_airframe(canvas, image_angle + airframe.Image_Angle_Correction);
    scr_Draw_Healthbar(canvas, *this);
}

int obj_Aircraft::tech_level() const
{
    return game().player(Player_Side).tech_level(kind());
}

obj_Carriers* obj_Aircraft::own_carrier() const
{
    return carrier_of(game(), Player_Side);
}

bool obj_Aircraft::both_carriers_exist() const
{
    return own_carrier() != nullptr && carrier_of(game(), opponent_of(Player_Side)) != nullptr;
}

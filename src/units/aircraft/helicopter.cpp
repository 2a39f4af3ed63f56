/*
 * Flies an enemy helicopter along one of three curved routes and shells the player's ships from
 * it. on_create sets the hit points and starts the path; step then handles the growth during
 * take-off, the hint, the rotor, the marker, the shooting and the crash. Collisions stay off until
 * Taking_Off clears. Shooting hangs on two flags: Target_Aquired, which stays set once a ship has
 * come into range, and Can_ShootZ, which the alarm gives back after a shot.
 */
#include "units/aircraft/helicopter.hpp"

#include "assets.hpp"
#include "core/data/balance.hpp"
#include "core/game_info.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "platform/canvas.hpp"
#include "platform/path.hpp"
#include "squadrons/hud/health_bars.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/shells.hpp"

#include <array>

namespace {

/// A curve from where the helicopter starts, drawn toward `bend`.
struct Route {
    Point bend;
    Point end;
};

// Each ends in range of the player's carrier, but outside the zone around it in which no path can be drawn.
constexpr std::array<Route, 3> routes{{
    {.bend = {400, 450}, .end = {375, 810}},
    {.bend = {60, 480}, .end = {235, 840}},
    {.bend = {700, 480}, .end = {515, 840}},
}};
constexpr int route_legs = 64;
constexpr double route_speed = 0.5;

constexpr Mask body = Mask::ellipse(Rect::around({}, 130, 130));
constexpr double Image_ScaleUp = 0.006;
constexpr double Final_Image_Size = 0.3;
constexpr int Blade_Speed = 20;
constexpr int blur_degrees = 10;

constexpr int reload_alarm = 0;
constexpr int Reload_Time = 30;
constexpr double lock_on_range = UI_x(0.15);

// Samples a quadratic Bézier curve at 65 evenly spaced values of `done`. Halfway, the weights of
// start, bend and end are 0.25, 0.5 and 0.25, so the curve is drawn toward the bend without
// touching it.
Path path_of(const Route& route, Point start)
{
    std::vector<Point> points;
    for (int leg = 0; leg <= route_legs; ++leg) {
        const double done = static_cast<double>(leg) / route_legs;
        const double left = 1 - done;
        points.push_back(start * (left * left) + route.bend * (2 * left * done) + route.end * (done * done));
    }
    return Path(points);
}

} // namespace

obj_Helicopter::obj_Helicopter(int route) : Flying_Unit(Kind::obj_Helicopter, Side::Player2), My_Path(route)
{
    shown_sprite = &spr_Helicopter;
    own_mask = &body;
    image_scale = 0.01;
    depth = g_Depth_Gun;
}

void obj_Helicopter::on_create()
{
    HP_Total = Helicopter_HP * static_cast<int>(game().info().Difficulty);
    HP = HP_Total;
    // Routes count from 1 and the array from 0. A number outside 1 to 3 makes `at` throw.
    start_path(path_of(routes.at(My_Path - 1), position()), route_speed, Path_End::Stop);
}

void obj_Helicopter::on_alarm(int /*index*/)
{
    Can_ShootZ = true;
}

void obj_Helicopter::step()
{
    if (Taking_Off) {
        take_off();
    } else if (scr_Popup_Qualify(game(), HINT_AIR_ASSAULT)) {
        point_out(*this, HINT_AIR_ASSAULT, UI_y(0.7));
    }
    image_angle = direction();
    Heli_Rotation = wrap_angle(Heli_Rotation + Blade_Speed);
    ping_radar();
    carry_marker();
    shell_carrier();
    // crash destroys the marker, so it comes after carry_marker has placed it.
    if (HP <= 0) {
        crash();
    }
}

void obj_Helicopter::take_off()
{
    // The size is tested before it grows, so the last call still adds a step. From 0.01 the scale
    // reaches 0.304 after 49 calls; the 50th clears Taking_Off and leaves it at 0.31.
    Taking_Off = Image_Scale() < Final_Image_Size;
    grow(Image_ScaleUp);
}

// Once it has seen any of the player's ships it never stops firing.
void obj_Helicopter::shell_carrier()
{
    if (!Target_Aquired) {
        Target_Aquired = find_marker<obj_Player_Surface_Target>(game(), position(), lock_on_range) != nullptr;
    }
    // Can_ShootZ starts out true, so the first shot follows in the same step as the sighting. With
    // no ship left to hit it holds its fire, though Target_Aquired stays set.
    if (Target_Aquired && Can_ShootZ && game().any<obj_Player_Surface_Target>()) {
        game().create<obj_Heli_Gunshot>(position());
        Can_ShootZ = false;
        alarm[reload_alarm] = Reload_Time;
    }
}

void obj_Helicopter::draw(Canvas& canvas)
{
    draw_airframe(canvas, image_angle - 90);
    // Nine copies of the rotor trail behind its angle, the faintest first: alpha is 0.05 at 9
    // degrees and 0.45 at 1. Without the cast, integer division would give them all 0.5.
    for (int behind = blur_degrees - 1; behind > 0; --behind) {
        canvas.draw_sprite(spr_Rotor, position(),
                           {.scale = image_scale,
                            .angle = Heli_Rotation - behind,
                            .alpha = 0.5 - static_cast<double>(behind) / Blade_Speed});
    }
    scr_Draw_Healthbar(canvas, *this);
}

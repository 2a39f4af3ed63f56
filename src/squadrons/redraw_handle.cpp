/*
 * Runs the handle through which obj_Squadron takes up a drawing. A hold raises Pressed and a
 * single fresh press, which the squadron collects before it starts a new path. While the finger
 * drags, the handle follows it, and a release or lock_at_rest() sends it back to its resting
 * place. One pulsing radius sets the brightness of the dot, the zone and the beams.
 */
#include "squadrons/redraw_handle.hpp"

#include "assets.hpp"
#include "battlefield/board_geometry.hpp"
#include "squadrons/squadron.hpp"

namespace {

constexpr int unlock_alarm = 0;
constexpr int lock_steps = 15;

constexpr double smallest_radius = UI_x(0.02);
constexpr double largest_radius = UI_x(0.04);

constexpr double sweep_speed = 2;
constexpr double sweep_length = 1000;
constexpr double zone_side = 512;

/// The dot is faintest when it is largest.
double pulse_alpha(double radius)
{
    // Falls evenly from 1 at the smallest radius to 0.5 at the largest.
    return 1 - 0.5 * (radius - smallest_radius) / (largest_radius - smallest_radius);
}

} // namespace

obj_Circle_Button::obj_Circle_Button(obj_Squadron& squadron)
    : My_Squadron(&squadron), Radius(smallest_radius), zone{.size = {zone_side, zone_side}}
{
    depth = squadron.depth - 1;
    shown_sprite = &spr_Circle_Button;
    on_gui_layer = true;
}

void obj_Circle_Button::lock_at_rest()
{
    Locked = true;
    alarm[unlock_alarm] = lock_steps;
    // Releasing here drops the handle even if the finger is still down. The lock then stops that
    // same hold from seizing it again at once.
    on_release();
}

void obj_Circle_Button::on_create()
{
    rest = position();
}

void obj_Circle_Button::on_alarm(int /*index*/)
{
    Locked = false;
}

void obj_Circle_Button::on_hold_inside()
{
    // Pressed stays up during a hold, so Just_Pressed is raised once and not at every step.
    if (!Locked && !Pressed) {
        Pressed = true;
        Just_Pressed = true;
    }
}

void obj_Circle_Button::on_release()
{
    Pressed = false;
    Just_Pressed = false;
    set_position(rest);
}

void obj_Circle_Button::step()
{
    if (Pressed) {
        set_position(game().pointer().gui);
    }
    x_Angle = wrap_angle(x_Angle + sweep_speed);
    pulse();
    // The phase is tested first, so the fading does not begin during Deploy.
    if (game().phase() != Battle_Phase::Deploy && scr_Fade_Away()) {
        destroy();
    }
}

void obj_Circle_Button::draw_gui(Canvas& canvas)
{
    if (My_Squadron && My_Squadron->Overlay_On) {
        if (My_Squadron->path.i() == 0 || My_Squadron->In_Takeoff_Zone) {
            draw_take_off_zone(canvas, My_Squadron->position());
        }
        canvas.fill_circle(position(), Radius, {colors::green, pulse_alpha(Radius)});
        canvas.draw_sprite(spr_Circle_Button, position(), {.angle = -x_Angle, .alpha = Draw_Alpha});
    }
    draw_sweep(canvas);
}

void obj_Circle_Button::pulse()
{
    Radius += Circle_Growing ? 1 : -1;
    // A radius that has passed a limit turns round and is back within it after one step, so the
    // direction cannot flip twice in a row.
    if (Radius <= smallest_radius || Radius >= largest_radius) {
        Circle_Growing = !Circle_Growing;
    }
}

void obj_Circle_Button::draw_take_off_zone(Canvas& canvas, Point center)
{
    constexpr Point middle{zone_side / 2, zone_side / 2};
    // The surface is painted only when its contents are lost. Nothing in it changes between
    // frames; the pulse is applied as it is drawn.
    if (canvas.is_lost(zone)) {
        const double Distance_From_Takeoff_To_Bottom_Line = yQuad_Center(y_Quad_Count - 1) - rest.y - 7;
        const double cut = middle.y + Distance_From_Takeoff_To_Bottom_Line + 0.5 * y_Quad_Height;
        canvas.clear_surface(zone);
        canvas.paint_on(zone, [&canvas, middle, cut] {
            canvas.fill_circle(middle, take_off_zone_radius, {colors::green, 0.3});
            canvas.draw_ring(middle, take_off_zone_radius, {colors::green}, 4);
            canvas.fill_rectangle({0, cut, zone_side, zone_side}, {.blend = Blend::Cut_Out});
        });
    }
    canvas.draw_surface(zone, center - middle, pulse_alpha(Radius));
}

void obj_Circle_Button::draw_sweep(Canvas& canvas) const
{
    const Paint beam{colors::green, (0.5 + 0.5 * pulse_alpha(Radius)) * Draw_Alpha};
    for (const double quarter : {0, 90, 180, 270}) {
        const double share =
            scr_Check_Lines(position(), point_ahead(position(), x_Angle + quarter, sweep_length));
        canvas.draw_line(position(), point_ahead(position(), x_Angle + quarter, share * sweep_length), beam,
                         4);
    }
}

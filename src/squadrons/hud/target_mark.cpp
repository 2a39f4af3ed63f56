/*
 * Draws two kinds of crosshair from one shared angle and one shared ring. Drawing also drives the
 * motion: draw_arms turns the angle by 2 degrees and pulse_ring moves the radius by 1, so a mark
 * drawn twice in a frame runs twice as fast. Squad_Target_Animation and Target_Step are merely
 * read while drawing, and must be advanced elsewhere.
 */
#include "squadrons/hud/target_mark.hpp"

#include "core/screen.hpp"
#include "platform/canvas.hpp"

#include <algorithm>

namespace {

constexpr double arm_length = 30;
constexpr double arm_width = 3;
constexpr double tactical_size = 0.5;

constexpr double smallest_ring = UI_x(0.04);
constexpr double largest_ring = UI_x(0.06);

// A threat mark grows in, holds and fades out for a third of its countdown each.
constexpr double threat_stage = Target_Mark::threat_countdown / 3.0;
constexpr double threat_growth = 1.5;
constexpr Point threat_offset{0, 15};

void draw_hub(Canvas& canvas, Point center, double growth, double size, const Paint& paint)
{
    // Two rings one unit apart make a thicker line: radii 15 and 14 at full growth and size 1.
    canvas.draw_ring(center, (5 * growth + 10) * size, paint);
    canvas.draw_ring(center, (5 * growth + 9) * size, paint);
}

} // namespace

void Target_Mark::scr_Initialize_Squad_Target()
{
    Squad_Target = false;
    Squad_Target_Number.reset();
    Squad_Target_Animation = 0;
    x_Angle = 0;
    Radar_Circle_Radius = 5;
    Radar_Circle_Alpha = 0.5;
    Radar_Circle_Growing = true;
}

void Target_Mark::scr_Initialize_Radar_Circle()
{
    Radar_Circle_Radius = largest_ring;
    // The ring starts at its upper limit, so it has to shrink first.
    Radar_Circle_Growing = false;
}

void Target_Mark::turn(double degrees)
{
    x_Angle = wrap_angle(x_Angle + degrees);
}

void Target_Mark::scr_Draw_Target(Canvas& canvas, Point center, Color color, Battle_Phase phase)
{
    const double size = phase == Battle_Phase::Tactical ? tactical_size : 1;
    const bool green = color == colors::green;
    // The cast keeps the fraction: an animation of 3 gives 0.2 and arms 6 long, where whole
    // numbers would give 0 until the very end. Other colours are drawn fully grown.
    const double growth = green ? static_cast<double>(Squad_Target_Animation) / fully_grown : 1;
    if (color == colors::red) {
        draw_hub(canvas, center, growth, size, {color, growth});
    }
    draw_arms(canvas, center, arm_length * growth * size, color, growth);

    pulse_ring();
    if (green) {
        for (const double inset : {0, 1, 2}) {
            // The floor of 0 keeps the inner rings from getting a negative radius while the pulse
            // is small.
            canvas.draw_ring(center, std::max(Radar_Circle_Radius / 3 - inset, 0.0), {color, 0.9});
        }
    } else {
        canvas.fill_circle(center, Radar_Circle_Radius, {color, Radar_Circle_Alpha});
    }
}

void Target_Mark::scr_Draw_Tactical_Target(Canvas& canvas, Point at)
{
    if (Target_Step <= 0) {
        return;
    }
    // Target_Step counts down from 45 in stages of 15. At 40 growth and alpha are both 0.5, at 30
    // growth is 1.5 and alpha 1, and at 5 the size holds while alpha is down to a third.
    const double growth = threat_growth * std::min((threat_countdown - Target_Step) / threat_stage, 1.0);
    const double alpha = std::min({growth, Target_Step / threat_stage, 1.0});
    draw_hub(canvas, at + threat_offset, growth, tactical_size, {Tactical_Target_Color, alpha});
    draw_arms(canvas, at + threat_offset, arm_length * growth * tactical_size, Tactical_Target_Color, alpha);
    // No ring is drawn here, but its pulse goes on.
    pulse_ring();
}

void Target_Mark::draw_arms(Canvas& canvas, Point center, double length, Color color, double alpha)
{
    turn(2);
    for (const double arm : {0, 90, 180, 270}) {
        canvas.draw_line(center, moved(center, x_Angle + arm, length), {color, alpha}, arm_width);
    }
}

void Target_Mark::pulse_ring()
{
    Radar_Circle_Radius += Radar_Circle_Growing ? 1 : -1;
    // Alpha runs against the radius: the disc fades as it widens.
    Radar_Circle_Alpha += Radar_Circle_Growing ? -0.015 : 0.015;
    if (Radar_Circle_Radius > largest_ring) {
        Radar_Circle_Radius = largest_ring;
        Radar_Circle_Growing = false;
    } else if (Radar_Circle_Radius < smallest_ring) {
        Radar_Circle_Radius = smallest_ring;
        Radar_Circle_Growing = true;
    }
}

/*
 * Moves a token through two phases. It first flies off in a random direction, swelling as it slows
 * down, and then shrinks while it is drawn to its carrier, where it pays out and vanishes.
 */
#include "squadrons/reclaim_ready.hpp"

#include "battlefield/battle.hpp"
#include "battlefield/particle_types.hpp"
#include "core/data/balance.hpp"
#include "core/ui/style.hpp"
#include "units/carriers/carrier_base.hpp"

#include <string>

namespace {

constexpr double burst_speed = 3;
constexpr double Speed_Time = 0.1;
constexpr int large_value = 5;

// Factors on its size, each step.
constexpr double swelling = 1.02;
constexpr double large_swelling = 1.025;
constexpr double shrinking = 0.95;

} // namespace

void obj_Reclaim_Ready::on_create()
{
    depth = g_Depth_Projectile;
    speed = burst_speed;
    set_direction(game().random.real(0, 360));
}

void obj_Reclaim_Ready::step()
{
    if (speed > 0) {
        Size *= Value >= large_value ? large_swelling : swelling;
        // Snapping to exactly 0 after 30 steps matters: a rounding remainder would cost one more
        // step and leave a negative speed.
        speed = nearly_equal(speed, Speed_Time) ? 0 : speed - Speed_Time;
    } else {
        Size *= shrinking;
        home_in();
    }
}

void obj_Reclaim_Ready::draw(Canvas& canvas)
{
    const std::string text = "+" + std::to_string(Value);
    const Color color = signal_color_of(Target);
    canvas.draw_text(text, position() + Point{2, 2},
                     centered({.font = Normal12, .color = colors::black, .alpha = 0.5, .scale = Size}));
    canvas.draw_text(text, position(), centered({.font = Normal12, .color = color, .scale = Size}));
}

void obj_Reclaim_Ready::home_in()
{
    obj_Carriers* const carrier = carrier_of(game(), Target);
    // With its carrier gone, the token vanishes and pays nothing.
    if (carrier == nullptr) {
        destroy();
        return;
    }
    const Point tip = position() - Point{3, 0};
    // Suction_Power is both pace and reach. From 20 away the token moves 5, 6 and 7, and then has
    // arrived, as the 2 left are less than 7.
    if (distance(tip, carrier->position()) >= Suction_Power) {
        set_position(moved(position(), bearing(tip, carrier->position()), ++Suction_Power));
        return;
    }
    carrier->Ready += Ready_Return_Proportion * Value;
    if (Target == Side::Player1 && game().phase() != Battle_Phase::Squadron) {
        game().battle().UISparkles.burst(UISpark, position(), 3);
    }
    destroy();
}

/*
 * Draws a pulsing green starburst and sheds sparks from it. Each step moves one pulse and two
 * angles that turn opposite ways, and drawing derives every stacked sprite from those three
 * values.
 */
#include "units/effects/sparkle_emitter.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/particle_types.hpp"
#include "platform/canvas.hpp"

namespace {

constexpr double Pulse_Step = 0.1;
constexpr double Draw_Alpha = 0.5;
constexpr Point starburst_offset{30, 0};

} // namespace

void obj_Sparkley_Emitter::on_create()
{
    Pulse_Angle1 = game().effects_random.real(0, 359);
    Pulse_Angle2 = game().effects_random.real(0, 359);
    game().play_if_sound_on(snd_Match_End_EXP, {.priority = 10});
}

void obj_Sparkley_Emitter::step()
{
    // The limit is tested before the step is taken, so the pulse passes 1 or 0.6 by up to one step
    // before it turns. It starts at 0 and climbs from there.
    if (Pulse > 1) {
        Pulsate = false;
    } else if (Pulse < 0.6) {
        Pulsate = true;
    }
    Pulse += Pulsate ? Pulse_Step : -Pulse_Step;
    game().battle().Sparkles.burst(Spark, position(), 3);
    // A random start need not land on the limit: 10 goes to -5, then to 360, then to 345.
    Pulse_Angle1 = Pulse_Angle1 > 0 ? Pulse_Angle1 - 15 : 360;
    Pulse_Angle2 = Pulse_Angle2 < 360 ? Pulse_Angle2 + 20 : 0;
}

void obj_Sparkley_Emitter::draw(Canvas& canvas)
{
    const double Pulse_Alpha = Pulse * 0.5 + 0.5;
    const auto layer = [&](const Sprite& sprite, Scale pulse, double size, double angle, double alpha,
                           Color color = colors::green) {
        const double factor = size * Pulse_Multiplyer;
        canvas.draw_sprite(sprite, position() + starburst_offset,
                           {.scale = {pulse.x * factor, pulse.y * factor},
                            .angle = angle,
                            .color = color,
                            .alpha = alpha * Pulse_Alpha * Draw_Alpha});
    };
    // Runs against the pulse, so a beam narrows on one axis as it widens on the other: a pulse of
    // 1 gives 0.5, and 0.7 gives 0.8.
    const double counter_pulse = 1.5 - Pulse;

    layer(spr_Effect1, Pulse, 2.5, Pulse_Angle1, Pulse * 0.4, colors::black);
    layer(spr_Effect1, Pulse, 2, Pulse_Angle1 * 0.3, Pulse * 0.3);
    layer(spr_Effect1, Pulse, 2, Pulse_Angle2 * Pulse, Pulse * 0.3);
    layer(spr_Effect1, {Pulse, counter_pulse}, 2, Pulse_Angle1, 0.6);
    layer(spr_Effect1, {counter_pulse, Pulse}, 2, Pulse_Angle2, 0.6);
    layer(spr_Effect2, {counter_pulse, Pulse}, 2.5, Pulse_Angle2, 0.6);
    layer(spr_Effect2, Pulse, 2.5, Pulse_Angle1 + 90, Pulse * 0.3);
}

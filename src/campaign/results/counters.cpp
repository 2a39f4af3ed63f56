/*
 * Counts a reward up from zero on the results screen, then lets a green copy of the finished
 * number swell and fade. An alarm set on creation delays the start, and until begin_counting runs
 * nothing is counted or drawn. Steps move the number, its pulse and the sparkle, while the ghost
 * ages by draws. Completion is read from the displayed value, which ends the sparkle and starts
 * the ghost.
 */
#include "campaign/results/counters.hpp"

#include "campaign/results/results_style.hpp"
#include "units/effects/sparkle_emitter.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr int counting_steps = 30;
constexpr double pulse_step = 0.025;
constexpr double sparkle_shrink = 0.1;

// The ghost is a copy of the finished number that swells and fades.
constexpr int ghost_life = 20;
constexpr int ghost_fading_frames = 10;
constexpr double ghost_growth = 0.05;
constexpr double ghost_fade = 0.03;

/// The counters of a won mission take turns.
int steps_of_waiting(Reward_Kind kind)
{
    if (kind == Reward_Kind::Scrap) {
        return 0;
    }
    // Each count takes 30 steps, so scrap starts at 0, EXP at 60 and the others at 30, just as the
    // one before them ends.
    return kind == Reward_Kind::EXP ? 2 * counting_steps : counting_steps;
}

Point ghost_drift(Reward_Kind kind)
{
    if (kind == Reward_Kind::Scrap) {
        return {1, -1};
    }
    return kind == Reward_Kind::EXP ? Point{1, 1} : Point{1, 0};
}

} // namespace

obj_Counter::obj_Counter(Reward_Kind kind, int total) : My_Type(kind), Total_Value(total)
{
    depth = results_counter_depth;
    if (kind == Reward_Kind::Weapon) {
        // A weapon's number is not counted up: it is complete as soon as its turn comes.
        Display_Value = total;
    }
}

void obj_Counter::dismiss()
{
    sparkle.destroy();
    destroy();
}

void obj_Counter::on_create()
{
    if (const int wait = steps_of_waiting(My_Type); wait > 0) {
        alarm[wait_alarm] = wait;
    } else {
        begin_counting();
    }
}

void obj_Counter::begin_counting()
{
    counting = true;
    sparkle = &game().create<obj_Sparkley_Emitter>(position() - Point{15, 0}, results_effect_depth);
}

void obj_Counter::step()
{
    if (!counting) {
        return;
    }
    Display_Value += static_cast<double>(Total_Value) / counting_steps;
    // A total of 90 grows by 3 a step, but one of 7 by a fraction, and thirty such sums may end a
    // hair short. Without the snap, the number would be cut down to 6 and is_complete would stay
    // false.
    if (Display_Value > Total_Value || nearly_equal(Display_Value, Total_Value)) {
        Display_Value = Total_Value;
        shrink_sparkle();
    }
    swing_pulse();
}

void obj_Counter::swing_pulse()
{
    Pulse += pulse_rising ? pulse_step : -pulse_step;
    // After the first climb from 0 the pulse swings between about 0.5 and 1, which keeps the text
    // at 1.25 to 1.5 times its size.
    pulse_rising = pulse_rising ? Pulse <= 1 : Pulse < 0.5;
}

void obj_Counter::shrink_sparkle()
{
    // Called on each step after completion, so the handle may already be empty.
    if (sparkle) {
        sparkle->Pulse_Multiplyer -= sparkle_shrink;
        if (sparkle->Pulse_Multiplyer <= 0) {
            sparkle.destroy();
        }
    }
}

double obj_Counter::text_scale() const
{
    return 1 + Pulse * 0.5;
}

void obj_Counter::draw(Canvas& canvas)
{
    if (!counting) {
        return;
    }
    if (My_Type == Reward_Kind::Oil || My_Type == Reward_Kind::EXP) {
        draw_reward_caption(canvas, My_Type, position(), Draw_Alpha);
    }
    draw_number(canvas, position() + Point{-5, 5}, text_scale(), {colors::black, Draw_Alpha / 2});
    draw_number(canvas, position(), text_scale(),
                {is_complete() ? colors::green : colors::white, Draw_Alpha});
    if (is_complete() && ghost_age < ghost_life) {
        draw_ghost(canvas);
    }
}

void obj_Counter::draw_number(Canvas& canvas, Point at, double scale, const Paint& paint) const
{
    canvas.draw_text(
        "+" + std::to_string(static_cast<int>(Display_Value)), at,
        centered({.font = Normal20, .color = paint.color, .alpha = paint.alpha, .scale = scale}));
}

void obj_Counter::draw_ghost(Canvas& canvas)
{
    // The number beneath goes on pulsing, so the ghost keeps the scale of its first draw and grows
    // evenly from there.
    if (ghost_age == 0) {
        ghost_start_scale = text_scale();
    }
    ++ghost_age;
    // Nothing fades for the first 10 draws; then the opacity falls from 0.5 by 0.03 a draw, to
    // 0.35 at age 15 and 0.2 at 20, the last.
    const double faded = ghost_fade * std::max(0, ghost_age - (ghost_life - ghost_fading_frames));
    draw_number(canvas, position() + ghost_drift(My_Type) * ghost_age,
                ghost_start_scale + ghost_growth * ghost_age, {colors::green, (0.5 - faded) * Draw_Alpha});
}

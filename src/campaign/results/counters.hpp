#pragma once

#include "core/data/campaign_tables.hpp"
#include "core/game.hpp"

class obj_Sparkley_Emitter;
struct Paint;

/// One reward on the results screen, counted up under a sparkle. It may wait for its turn first.
class obj_Counter : public obj_Battle {
public:
    obj_Counter(Reward_Kind kind, int total);

    const Reward_Kind My_Type;
    const int Total_Value;
    double Display_Value = 0;
    double Draw_Alpha = 1;

    bool is_complete() const { return counting && Display_Value >= Total_Value; }

    /// Removes it together with its sparkle.
    void dismiss();

private:
    static constexpr int wait_alarm = 0;

    void on_create() override;
    void on_alarm(int /*index*/) override { begin_counting(); }
    void step() override;
    void draw(Canvas& canvas) override;

    void begin_counting();
    void swing_pulse();
    void shrink_sparkle();
    double text_scale() const;
    void draw_number(Canvas& canvas, Point at, double scale, const Paint& paint) const;
    void draw_ghost(Canvas& canvas);

    bool counting = false;
    double Pulse = 0;
    bool pulse_rising = true;
    Handle<obj_Sparkley_Emitter> sparkle;

    int ghost_age = 0;
    double ghost_start_scale = 1;
};

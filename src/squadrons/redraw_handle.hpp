#pragma once

#include "core/game.hpp"
#include "core/ui/fader.hpp"

class obj_Squadron;

/// The pulsing dot by which a flight path is drawn, and drawn anew. It rests where it is made, and fades away
/// when the deploy phase is over.
class obj_Circle_Button : public obj_Battle, public Fader {
public:
    explicit obj_Circle_Button(obj_Squadron& squadron);

    bool Locked = false;

    /// True once for each hold that has begun on it.
    [[nodiscard]] bool take_fresh_press() { return std::exchange(Just_Pressed, false); }

    /// Makes it follow the finger until that is lifted.
    void carry() { Pressed = true; }

    /// Sends it home, where it takes no press for a moment.
    void lock_at_rest();

private:
    void on_create() override;
    void on_alarm(int index) override;
    void on_hold_inside() override;
    void on_release() override;
    void step() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_gui(Canvas& canvas) override;

    void pulse();
    void draw_take_off_zone(Canvas& canvas, Point center);
    void draw_sweep(Canvas& canvas) const;

    Handle<obj_Squadron> My_Squadron;
    Point rest;
    bool Pressed = false;
    bool Just_Pressed = false;
    double x_Angle = 0;
    double Radius;
    bool Circle_Growing = true;
    Surface zone;
};

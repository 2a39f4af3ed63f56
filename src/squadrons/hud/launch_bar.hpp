#pragma once

#include "core/data/hints.hpp"
#include "core/game.hpp"
#include "core/ui/fader.hpp"

/// Makes the launch bar's three buttons, which are shown for as long as it is visible.
class obj_Battle_UI : public obj_Battle, public Fader {
public:
    bool Disappearing = false;

private:
    void on_create() override;
    void step() override;
};

/// A button of the launch bar. It comes alive a moment into each squadron phase.
class Launch_Bar_Control : public obj_Battle, public Fader {
public:
    bool Active = false;
    bool Pressed = false; ///< Until the finger is lifted.

    /// On the GUI layer.
    Rect press_area() const { return bounding_box(); }

protected:
    Launch_Bar_Control(const Sprite& sprite, Hint hint, double hint_offset);

    void on_alarm(int index) override;
    void on_release() override { Pressed = false; }
    void step() override;
    void draw(Canvas& /*canvas*/) override {}

    bool is_shown() const;

    /// Shows its hint after `delay` steps, once, if the moment allows.
    void schedule_hint(int delay);

private:
    Hint hint;
    double hint_offset;
    int Active_Timer = 0;
    bool Tutorial_Message_Sent = false;
};

/// Buys one kind of aircraft with the carrier's ready points.
class Launch_Button : public Launch_Bar_Control {
public:
    const int Ready_Cost;
    bool Locked = false;
    int Fighter_Count = 0; ///< Aircraft, of whichever kind, that are paid for and not yet on deck.
    int Replica_Count = 0;

    /// Hands one paid aircraft to the deck, and shows a "+1" rising.
    void scr_Button_Flyup_Effect();

protected:
    /// `inward` is 1 for a button at the left edge of the screen and -1 for one at the right.
    Launch_Button(const Sprite& sprite, int cost, Hint hint, double inward);

    void step() override;

private:
    void on_press_inside() override;
    void on_right_press() override;
    void draw_gui(Canvas& canvas) override;

    bool buy();

    double inward;
};

class obj_Fighter_Button : public Launch_Button {
public:
    obj_Fighter_Button();

private:
    void step() override;
};

class obj_Bomber_Button : public Launch_Button {
public:
    obj_Bomber_Button();

private:
    void step() override;
};

/// Shows the ready points. The turn controller takes a press on it as the wish to deploy.
class obj_Ready_Counter : public Launch_Bar_Control {
public:
    obj_Ready_Counter();

private:
    void on_press_inside() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    double ready_points() const;

    int Blink_Counter = 0;
};

/// The "+1" ghost of a launch button.
class obj_Replica_Button : public obj_Battle {
public:
    obj_Replica_Button(const Sprite& sprite, double label_offset);

private:
    void step() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_gui(Canvas& canvas) override;

    double label_offset;
    double Upward_Velocity = 5;
};

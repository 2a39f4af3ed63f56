#pragma once

#include "core/data/hints.hpp"
#include "core/game.hpp"

/// A hint. The game is paused until a press has closed it.
class obj_Tutorial_Popup : public Game_Object {
public:
    obj_Tutorial_Popup(Hint hint, Point target) : hint(hint), Target(target) {}

    const Hint hint;
    Point Target; ///< What its marker points at, on the GUI layer.
    bool Can_Close = false;
    bool Kill_Self = false;

private:
    void on_create() override;
    void on_alarm(int index) override;
    void on_press() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    void draw_panel(Canvas& canvas) const;
    void draw_marker(Canvas& canvas) const;
    void animate_marker();

    double My_Draw_Alpha = 0;
    double ring_growth = 0;
    double x_Angle = 0;
};

/// Whether the hint is still to be shown, and nothing else has the screen.
bool scr_Popup_Qualify(const Game& game, Hint hint);

/// Shows the hint, qualified or not, with the middle of its panel at `popup_y`, and marks it as sent.
obj_Tutorial_Popup& scr_Tutorial_Popup(Game& game, Hint hint, Point target, double popup_y);

/// The same, with the marker on an object of the room.
obj_Tutorial_Popup& point_out(const Game_Object& subject, Hint hint, double popup_y);

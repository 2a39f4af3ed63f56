#pragma once

#include "core/game.hpp"
#include "core/screen.hpp"

/// Holds the view at its rest point, and jitters it around that point while a shake lasts.
class obj_Screen_Shake_Controll : public Game_Object {
public:
    obj_Screen_Shake_Controll() { persistent = true; }

    /// Replaces the running shake with one that starts at `amount` pixels and loses `decay` a step.
    void screen_shake_init(double amount, double decay);

    /// Places the view for this step. A camera may run it a second time.
    void screen_shake_step();

    /// Rests at the home view again.
    void scr_Screen_Shake_Center() { rest = {g_x_View, g_y_View}; }

    /// Rests where the view is now.
    void scr_Screen_Shake_New_Center();

    /// The top left corner of the view at rest.
    Point rest_point() const { return rest; }

private:
    void step() override { screen_shake_step(); }

    Point rest{g_x_View, g_y_View};
    double shake = 0;
    double shake_decay = 0;
};

/// Asks the controller for a shake.
void shake_screen(Game& game, double amount, double decay);

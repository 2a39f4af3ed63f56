/*
 * Sets the game's view on every step, at rest or jittering around the rest point.
 */
#include "units/effects/screen_shake.hpp"

void obj_Screen_Shake_Controll::screen_shake_init(double amount, double decay)
{
    shake = amount;
    shake_decay = decay;
}

void obj_Screen_Shake_Controll::screen_shake_step()
{
    Point corner = rest;
    // A shake of 5 that loses 0.2 a step lasts about 25 steps. Repeated subtraction can leave a
    // tiny remainder, which nearly_equal() treats as zero.
    if (shake > 0 && !nearly_equal(shake, 0)) {
        Random& random = game().effects_random;
        corner = rest + Point{random.real(-shake, shake), random.real(-shake, shake)};
        shake -= shake_decay;
    }
    Rect& view = game().view;
    // Only the corner moves; the view keeps its present width and height.
    view = {corner.x, corner.y, corner.x + view.width(), corner.y + view.height()};
}

void obj_Screen_Shake_Controll::scr_Screen_Shake_New_Center()
{
    rest = {game().view.left, game().view.top};
}

void shake_screen(Game& game, double amount, double decay)
{
    // Without a controller, the request is dropped.
    if (auto* controller = game.first<obj_Screen_Shake_Controll>()) {
        controller->screen_shake_init(amount, decay);
    }
}

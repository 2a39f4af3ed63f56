/*
 * Fades the screen from and to black by changing Fade_Alpha each step while draw_gui paints it;
 * each fade destroys itself at its end value.
 */
#include "core/ui/fades.hpp"

#include "core/screen.hpp"
#include "platform/canvas.hpp"

namespace {

constexpr double transition_depth = -90;

/// More than opaque, so that the screen stays black for a moment.
constexpr double deep_black = 1.2;

constexpr double clearing_speed = 0.08;
constexpr double darkening_speed = 0.1;

} // namespace

Black_Overlay::Black_Overlay(double alpha) : Fade_Alpha(alpha)
{
    depth = transition_depth;
}

void Black_Overlay::draw_gui(Canvas& canvas)
{
    canvas.fill_rectangle(whole_screen, {colors::black, Fade_Alpha});
}

Fade_From_Black::Fade_From_Black() : Black_Overlay(deep_black) {}

void Fade_From_Black::step()
{
    // From 1.2 the screen stays fully black for two steps, 1.12 and 1.04, and is clear after about
    // 15.
    Fade_Alpha -= clearing_speed;
    if (Fade_Alpha <= 0) {
        destroy();
    }
}

obj_Clear_To_Black::obj_Clear_To_Black() : Black_Overlay(0) {}

void obj_Clear_To_Black::step()
{
    Fade_Alpha += darkening_speed;
    if (Fade_Alpha >= deep_black) {
        destroy();
    }
}

#pragma once

#include "core/ui/style.hpp"

/// The next alpha on the way to `final_alpha`, or to 0 when not shown.
constexpr double scr_Fade_Controller(double final_alpha, double alpha, double step, bool show)
{
    if (show) {
        return alpha >= final_alpha - step ? final_alpha : alpha + step;
    }
    return alpha <= step ? 0 : alpha - step;
}

/// The opacity of an interface element. It starts invisible.
struct Fader {
    double Draw_Alpha = 0;
    double Final_Alpha = g_UI_Alpha;
    double Fade_Step = g_UI_Speed;
    bool Show = true;

    void fade() { Draw_Alpha = scr_Fade_Controller(Final_Alpha, Draw_Alpha, Fade_Step, Show); }

    /// One step of fading out. True once nothing is left, and the element should go.
    [[nodiscard]] bool scr_Fade_Away()
    {
        Draw_Alpha = scr_Fade_Controller(Final_Alpha, Draw_Alpha, Fade_Step, false);
        return Draw_Alpha <= 0;
    }
};

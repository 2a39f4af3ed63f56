/*
 * Draws one flash sprite, stretched four ways, as a glow whose strength is carried over from one
 * draw to the next. Each call moves the alpha one step up or down and then paints with the result.
 * A full fade takes ten calls, from 0 to 0.5 in steps of 0.05.
 */
#include "battlefield/edge_glow.hpp"

#include "assets.hpp"
#include "core/screen.hpp"
#include "platform/canvas.hpp"

#include <algorithm>

namespace {

constexpr double full_alpha = 0.5;
constexpr double fade_step = 0.05;
constexpr Scale along_a_side{2, 30};
constexpr Scale along_an_end{30, 2};

} // namespace

void Edge_Glow::draw(Canvas& canvas, const Rect& view, std::optional<Color> color)
{
    // Only a different colour starts again from nothing; the same colour goes on from the alpha
    // already reached.
    if (color && color != Last_Turn_Vignette_Color) {
        Turn_Vignette_Alpha = 0;
    }
    Last_Turn_Vignette_Color = color.value_or(colors::green);
    Turn_Vignette_Alpha = std::clamp(Turn_Vignette_Alpha + (color ? fade_step : -fade_step), 0.0, full_alpha);
    if (Turn_Vignette_Alpha == 0) {
        return;
    }

    const auto light = [&](Point at, Scale scale) {
        canvas.draw_sprite(spr_Flash, at,
                           {.scale = scale, .color = Last_Turn_Vignette_Color, .alpha = Turn_Vignette_Alpha});
    };
    light({view.left, UI_y(0.5)}, along_a_side);
    light({view.width(), UI_y(0.5)}, along_a_side);
    light({UI_x(0.5), view.top}, along_an_end);
    light({UI_x(0.5), view.height()}, along_an_end);
}

#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"

#include <optional>

class Canvas;

/// The light along the screen's edges that tells whose move it is.
class Edge_Glow {
public:
    /// Fades in afresh with every new colour, and out while there is none.
    void draw(Canvas& canvas, const Rect& view, std::optional<Color> color);

private:
    double Turn_Vignette_Alpha = 0;
    Color Last_Turn_Vignette_Color = colors::green;
};

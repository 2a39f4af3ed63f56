#pragma once

#include "platform/geometry.hpp"
#include "platform/mask.hpp"

#include <string_view>

/// A picture's geometry, which rules may read with no texture loaded.
/// The picture itself is the sheet `art/<name>.png`: equal frames, `columns` to a row, at any resolution.
struct Sprite {
    std::string_view name;
    double width = 0; ///< Of one frame.
    double height = 0;
    Point origin; ///< The point of a frame that is drawn at the given position.
    int frames = 1;
    int columns = 1;
    Mask mask;
};

#pragma once

#include "platform/geometry.hpp"

#include <algorithm>
#include <cmath>

/// The largest area in the middle of `window` that has the shape of `picture`, in whole pixels.
inline Rect letterbox(Size picture, Size window)
{
    const double scale = std::min(window.width / picture.width, window.height / picture.height);
    const double width = std::max(1.0, std::round(picture.width * scale));
    const double height = std::max(1.0, std::round(picture.height * scale));
    const double left = std::floor((window.width - width) / 2);
    const double top = std::floor((window.height - height) / 2);
    return {left, top, left + width, top + height};
}

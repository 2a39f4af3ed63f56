#pragma once

#include "platform/geometry.hpp"

// The screen, which is also the GUI layer.
inline constexpr double x_Resolution = 750;
inline constexpr double y_Resolution = 1334;
inline constexpr double x_GUI_Left = 0;
inline constexpr double y_GUI_Top = 0;
inline constexpr double x_GUI_End = x_Resolution;
inline constexpr double y_GUI_End = y_Resolution;
inline constexpr double x_GUI_Half = 375;
inline constexpr double y_GUI_Half = 667;
inline constexpr Rect whole_screen{x_GUI_Left, y_GUI_Top, x_GUI_End, y_GUI_End};

// The view at rest starts a little above the room.
inline constexpr double g_x_View = 0;
inline constexpr double g_y_View = -20;
inline constexpr double x_Left = g_x_View;
inline constexpr double x_Right = x_Resolution;
inline constexpr double y_Top = g_y_View;
inline constexpr double y_Bottom = y_Resolution + g_y_View;
inline constexpr Rect home_view{x_Left, y_Top, x_Right, y_Bottom};

// The play area, which the board fills.
inline constexpr double x_End = 750;
inline constexpr double y_End = 1150;
inline constexpr double x_Half = x_End / 2;
inline constexpr double y_Half = y_End / 2;

// Layouts are written in fractions of the screen: UI_ in the room, GUI_ on the GUI layer.

constexpr double UI_x(double fraction)
{
    return fraction * x_Right + x_Left;
}

/// Includes the view's offset, also where the result is used as a height.
constexpr double UI_y(double fraction)
{
    return fraction * y_Bottom + y_Top;
}

constexpr double GUI_x(double fraction)
{
    return fraction * x_GUI_End + x_GUI_Left;
}

constexpr double GUI_y(double fraction)
{
    return fraction * y_GUI_End + y_GUI_Top;
}

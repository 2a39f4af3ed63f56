#pragma once

#include "core/kinds.hpp"
#include "platform/canvas.hpp"
#include "platform/color.hpp"

inline constexpr Color UI_WhitishBlue{145, 202, 255};
inline constexpr Color UI_Whitish{225, 250, 255};
inline constexpr Color UI_Dark_BlueyGray{50, 50, 150};
inline constexpr Color UI_Blue{0, 133, 255};
inline constexpr Color UI_Red{255, 70, 70};
inline constexpr Color UI_WhitishBluishWhite{200, 228, 255};
inline constexpr Color g_Player_Color{229, 221, 81};
inline constexpr Color g_Enemy_Color{190, 81, 90};

/// The paint on a side's hulls and rockets.
constexpr Color livery_of(Side side)
{
    return side == Side::Player1 ? g_Player_Color : g_Enemy_Color;
}

/// Friend or foe, on the bars and highlights of the board.
constexpr Color signal_color_of(Side side)
{
    return side == Side::Player1 ? colors::green : UI_Red;
}

constexpr Color radar_color_of(Side side)
{
    return side == Side::Player1 ? colors::green : colors::red;
}

/// How fast interface elements fade, and how opaque they become.
inline constexpr double g_UI_Speed = 1.0 / 7;
inline constexpr double g_UI_Alpha = 0.9;

// Between battles.
inline constexpr Font AR12{25};
inline constexpr Font AR20{35};
inline constexpr Font AR30{40};

// In battle.
inline constexpr Font Normal12{28};
inline constexpr Font Normal20{36};
inline constexpr Font Normal30{50};
inline constexpr Font Normal45{76};

/// The same style, with the text's middle at the point it is drawn at.
constexpr Text_Style centered(Text_Style style)
{
    style.align = Align::Center;
    style.vertical_align = Vertical_Align::Middle;
    return style;
}

/*
 * Holds a colour of three 8-bit channels without alpha, a blend of two such colours and a few
 * named ones.
 */
#pragma once

#include <cstdint>

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

/// The colour `share` of the way from `from` to `to`.
constexpr Color mix(Color from, Color to, double share)
{
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        // The difference is an int and may be negative: from 200 to 100 with a share of 0.25 gives
        // 175. Fractions are cut off. `share` must stay within 0..1, or the sum may not fit the
        // channel.
        return static_cast<std::uint8_t>(a + (b - a) * share);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

namespace colors {

inline constexpr Color white{255, 255, 255};
inline constexpr Color light_grey{192, 192, 192};
inline constexpr Color grey{128, 128, 128};
inline constexpr Color dark_grey{64, 64, 64};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color orange{255, 160, 64};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color green{0, 255, 0};

} // namespace colors

#pragma once

#include "platform/desktop/sdl.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// 0xAARRGGBB with the colour multiplied by the alpha. Filtering such texels lets no colour of the clear ones
/// seep into an outline.
using Texel = std::uint32_t;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), texels(start_of(height)) {}

    Texel* row(int y) { return texels.data() + start_of(y); }
    const Texel* row(int y) const { return texels.data() + start_of(y); }

private:
    std::size_t start_of(int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

/// A picture file as 0xAARRGGBB with plain colour. Throws if it cannot be read.
Sdl_Ptr<SDL_Surface> load_picture(const std::string& path);

/// A row of a surface that has four bytes to the pixel.
inline const std::uint32_t* row_of(const SDL_Surface& surface, int y)
{
    return static_cast<const std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
}

// These two work on two channels at once, each with a spare byte above it.

constexpr Texel premultiplied(std::uint32_t plain)
{
    const std::uint32_t alpha = plain >> 24;
    const auto times_alpha = [alpha](std::uint32_t pair) {
        const std::uint32_t product = pair * alpha + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return alpha << 24 | times_alpha(plain >> 8 & 0xFF) << 8 | times_alpha(plain & 0x00FF00FF);
}

constexpr Texel average(Texel a, Texel b, Texel c, Texel d)
{
    const auto mean_of_pairs = [=](int shift) {
        const auto pair = [shift](Texel texel) { return texel >> shift & 0x00FF00FF; };
        return ((pair(a) + pair(b) + pair(c) + pair(d) + 0x00020002) >> 2 & 0x00FF00FF) << shift;
    };
    return mean_of_pairs(0) | mean_of_pairs(8);
}

std::uint32_t with_plain_color(Texel texel);

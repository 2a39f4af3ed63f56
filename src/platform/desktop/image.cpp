/*
 * Loads pictures into one pixel format and turns premultiplied texels back into plain colour.
 */
#include "platform/desktop/image.hpp"

#include <SDL_image.h>

Sdl_Ptr<SDL_Surface> load_picture(const std::string& path)
{
    const std::string failure = "cannot load " + path;
    const Sdl_Ptr<SDL_Surface> file = own(IMG_Load(path.c_str()), failure);
    return own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure);
}

std::uint32_t with_plain_color(Texel texel)
{
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0) {
        return 0;
    }
    // A channel of 64 at alpha 128 comes back as 127. No channel may exceed the alpha, or the
    // result would spill into its neighbour.
    const auto channel = [=](int shift) { return (texel >> shift & 0xFF) * 255 / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

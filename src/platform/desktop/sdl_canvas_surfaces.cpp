/*
 * Keeps the picture of each surface in a texture sized in real pixels, and redirects the canvas to
 * it for painting. `is_lost` tells whether that texture is absent, of an old generation or of the
 * wrong size. `paint_on` replaces a lost one, runs the drawing and puts the former target back.
 * `draw_surface` skips a lost one, so it has to be repainted first.
 */
#include "platform/desktop/sdl_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace {

struct Surface_Texture final : Surface::Pixels {
    Sdl_Ptr<SDL_Texture> texture;
    Size pixels;
    int generation = 0;
};

const Surface_Texture* texture_of(const Surface& surface)
{
    return dynamic_cast<const Surface_Texture*>(surface.pixels.get());
}

Size pixels_for(Size size, double density)
{
    // Rounded up so that nothing is cut off: 10.2 units at density 2 take 21 pixels. SDL makes no
    // texture without width or height, hence the minimum of 1.
    return {std::max(1.0, std::ceil(size.width * density)), std::max(1.0, std::ceil(size.height * density))};
}

} // namespace

bool Sdl_Canvas::is_lost(const Surface& surface) const
{
    const Surface_Texture* const kept = texture_of(surface);
    const Size wanted = pixels_for(surface.size, pixel_density);
    return kept == nullptr || kept->generation != surface_generation || kept->pixels.width != wanted.width ||
           kept->pixels.height != wanted.height;
}

void Sdl_Canvas::clear_surface(Surface& surface, const Paint& paint)
{
    paint_on(surface, [&] { painter.clear(paint); });
}

void Sdl_Canvas::paint_on(Surface& surface, const std::function<void()>& drawing)
{
    // Noted before the texture is replaced, because afterwards the surface no longer counts as
    // lost.
    const bool was_lost = is_lost(surface);
    if (was_lost) {
        auto made = std::make_unique<Surface_Texture>();
        made->pixels = pixels_for(surface.size, pixel_density);
        made->texture = painter.make_texture(static_cast<int>(made->pixels.width),
                                             static_cast<int>(made->pixels.height), SDL_TEXTUREACCESS_TARGET);
        made->generation = surface_generation;
        surface.pixels = std::move(made);
    }
    const Surface_Texture& kept = *texture_of(surface);
    const Target before = target;
    switch_to(
        {.texture = kept.texture.get(), .is_painted = true, .pixels = kept.pixels, .scale = pixel_density});
    // A new texture has undefined contents. One that was kept holds its earlier picture, and the
    // drawing is added to it.
    if (was_lost) {
        painter.clear({.alpha = 0});
    }
    drawing();
    switch_to(before);
}

void Sdl_Canvas::draw_surface(const Surface& surface, Point corner, double alpha, Scale scale)
{
    if (!target.shows(alpha) || is_lost(surface)) {
        return;
    }
    // On whole pixels, a surface at its own size is copied with no blur.
    const Surface_Texture& kept = *texture_of(surface);
    const double left = std::round(target.to_pixels(corner).x);
    const double top = std::round(target.to_pixels(corner).y);
    // The size comes from the texture, not from `surface.size`, which may have been rounded up: 21
    // pixels at density 2 and target scale 2 cover 21 pixels again, one texel each.
    const Corners quad =
        corners_of({left, top, left + kept.pixels.width / pixel_density * scale.x * target.scale.x,
                    top + kept.pixels.height / pixel_density * scale.y * target.scale.y});
    if (target.is_reached_by(quad)) {
        painter.use(kept.texture.get(), {.alpha = alpha});
        painter.add_quad(quad, {0, 0, 1, 1});
        // Its owner may be gone before the next call.
        painter.flush();
    }
}

void Sdl_Canvas::switch_to(const Target& next)
{
    // Triangles land on whichever target is set when they are sent, so those waiting must go out
    // first.
    painter.flush();
    SDL_SetRenderTarget(&renderer, next.texture);
    target = next;
}

/*
 * Keeps rendered glyphs in one atlas texture and tells where each of them lies. `size_for` reduces
 * a wanted size to one of the sizes in use, and `glyph` looks the character up at that size. On a
 * miss the font renders it, `find_room` gives it a place and the painter uploads it. A full atlas
 * is emptied as a whole, so a place is good only until then.
 */
#include "platform/desktop/glyph_cache.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int atlas_width = 2048;
constexpr int atlas_height = 1024;

constexpr double sizes_to_a_doubling = 4;
constexpr double smallest_size = 6;
constexpr double largest_size = 256;

/// Small glyphs are rendered larger and filtered down, which keeps them sharp wherever between two pixels
/// they land. Large ones have no need of it.
constexpr double oversampling = 1.6;
constexpr double largest_oversampled_size = 64;

} // namespace

Glyph_Cache::Glyph_Cache(Painter& painter, const std::string& font_path) : painter(painter), font(font_path)
{
    reset();
}

int Glyph_Cache::size_for(double pixels) const
{
    if (painter.is_plain()) {
        // Nothing is filtered there, so only the very size looks right.
        return static_cast<int>(std::clamp(std::round(pixels), smallest_size, largest_size));
    }
    // 20 pixels ask for 32, 50 ask for 64 instead of 80, and 100 stay at 100.
    const double wanted = std::max(pixels, std::min(pixels * oversampling, largest_oversampled_size));
    const double step =
        std::ceil(std::log2(std::clamp(wanted, smallest_size, largest_size)) * sizes_to_a_doubling);
    // Rounding the step up means that glyphs are mostly shrunk and not enlarged: 100 gives step
    // 27, which is size 108.
    return static_cast<int>(std::round(std::exp2(step / sizes_to_a_doubling)));
}

Glyph_Cache::Glyph Glyph_Cache::glyph(char32_t character, int size)
{
    if (const auto known = glyphs.find({size, character}); known != glyphs.end()) {
        return known->second;
    }
    const Glyph added = add(character, size);
    // The entry is made only after `add`, which may clear the whole map to find room.
    glyphs[{size, character}] = added;
    return added;
}

void Glyph_Cache::reset()
{
    forget_glyphs();
    atlas = painter.make_texture(atlas_width, atlas_height, SDL_TEXTUREACCESS_STATIC);
}

// The outer half of the clear border is not drawn, so the filter never reaches a neighbour.
Glyph_Cache::Glyph Glyph_Cache::add(char32_t character, int size)
{
    auto [image, offset] = font.render(character, size);
    // A glyph without ink, such as a space, takes no room in the atlas, but its empty result is
    // still remembered.
    if (image.texels.empty()) {
        return {};
    }
    const double inset = painter.is_plain() ? 0 : 0.5;
    const auto drawn_part = [&image = image, inset](double left, double top, double across, double down) {
        return Rect{(left + inset) / across, (top + inset) / down, (left + image.width - inset) / across,
                    (top + image.height - inset) / down};
    };
    const SDL_Point place = find_room(image.width, image.height);
    // Box and source lose the same inset, so the picture keeps its scale and place.
    const Glyph glyph{.box = drawn_part(offset.x, offset.y, size, size),
                      .source = drawn_part(place.x, place.y, atlas_width, atlas_height)};
    // The upload comes last because `drawn_part` still reads the image's size.
    painter.upload(*atlas, place.x, place.y, std::move(image));
    return glyph;
}

SDL_Point Glyph_Cache::find_room(int width, int height)
{
    // Glyphs stand side by side on shelves, and a new shelf starts below the tallest glyph so far.
    if (next_free.x + width > atlas_width) {
        next_free = {0, shelf_bottom};
    }
    if (next_free.y + height > atlas_height) {
        forget_glyphs();
    }
    // Read only now, as emptying the atlas moves `next_free` back to the corner.
    const SDL_Point place = next_free;
    next_free.x += width;
    shelf_bottom = std::max(shelf_bottom, place.y + height);
    return place;
}

void Glyph_Cache::forget_glyphs()
{
    // Whatever the painter still holds back must be drawn before the old places are given to other
    // glyphs.
    painter.flush();
    glyphs.clear();
    next_free = {};
    shelf_bottom = 0;
}

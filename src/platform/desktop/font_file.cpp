/*
 * Opens a TrueType font, measures it in ems and renders single glyphs as white premultiplied
 * images. Measuring and rendering share one font handle but need different sizes, so both call
 * `set_size` before they use it. Advances are worked out when first asked for and then kept. The
 * typeface reaches them through a callback that holds `this`, so the object must stay where it was
 * built.
 */
#include "platform/desktop/font_file.hpp"

#include <algorithm>

namespace {

/// The library measures in whole pixels, so it is asked at a size where they are small.
constexpr int measuring_em = 500;

// Gives the smallest rectangle around all pixels that are not fully clear, or one of width 0 if
// there are none. Each row adds its run from the first to the last inked pixel; joined to a still
// empty box, a run becomes the box.
SDL_Rect inked_part(const SDL_Surface& surface)
{
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        const std::span row(row_of(surface, y), static_cast<std::size_t>(surface.w));
        const auto is_inked = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
        const auto first = std::find_if(row.begin(), row.end(), is_inked);
        if (first != row.end()) {
            const auto end = std::find_if(row.rbegin(), row.rend(), is_inked).base();
            const SDL_Rect run{static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1};
            const SDL_Rect above = ink;
            SDL_UnionRect(&above, &run, &ink);
        }
    }
    return ink;
}

} // namespace

// The font must be closed while the library is still running.
void Font_File::Closer::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
    TTF_Quit();
}

Font_File::Font_File(const std::string& path)
{
    if (TTF_Init() != 0) {
        throw_sdl_error("cannot draw text");
    }
    font.reset(TTF_OpenFont(path.c_str(), measuring_em));
    if (!font) {
        // With no font held, the closer will not run, so `TTF_Init` is undone here.
        TTF_Quit();
        throw_sdl_error("cannot load " + path);
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    measures = {.ascent = TTF_FontAscent(font.get()) / double{measuring_em},
                .line_height = TTF_FontHeight(font.get()) / double{measuring_em},
                .advance = [this](char32_t character) { return advance_of(character); }};
}

Glyph_Image Font_File::render(char32_t character, int em)
{
    set_size(em);
    const Sdl_Ptr<SDL_Surface> line(TTF_RenderGlyph32_Blended(font.get(), character, {255, 255, 255, 255}));
    const SDL_Rect ink = line ? inked_part(*line) : SDL_Rect{};
    if (ink.w == 0) {
        return {};
    }

    // The extra two pixels each way are the clear border, which is why the ink is copied to one
    // row down and one pixel in.
    Image image(ink.w + 2, ink.h + 2);
    for (int y = 0; y < ink.h; ++y) {
        const std::uint32_t* const source = row_of(*line, ink.y + y) + ink.x;
        std::transform(source, source + ink.w, image.row(y + 1) + 1, premultiplied);
    }

    // The library moves the pen to make room for a glyph that reaches left of it or above the ascent.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // This is where the pen stands inside the rendered surface. If a glyph reaches 3 pixels left
    // of the pen, `pen.x` is 3; with its ink at 0 the image's offset is 0 - 3 - 1 = -4, border
    // included.
    const SDL_Point pen{std::max(-left, 0), std::max(top, TTF_FontAscent(font.get()))};
    return {std::move(image), {ink.x - pen.x - 1.0, ink.y - pen.y - 1.0}};
}

double Font_File::advance_of(char32_t character)
{
    const auto [known, is_new] = advances.try_emplace(character);
    if (is_new) {
        set_size(measuring_em);
        int advance = 0;
        TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // Dividing by the size turns pixels into ems: 275 pixels become 0.55. If the library has
        // no metrics for the character, 0 is kept.
        known->second = advance / double{measuring_em};
    }
    return known->second;
}

void Font_File::set_size(int em)
{
    if (em != current_em) {
        TTF_SetFontSize(font.get(), em);
        current_em = em;
    }
}

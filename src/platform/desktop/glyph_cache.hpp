#pragma once

#include "platform/desktop/font_file.hpp"
#include "platform/desktop/painter.hpp"

#include <map>
#include <string>
#include <utility>

/// Glyphs at the sizes in use, in one texture. When that is full it starts afresh, so it never grows.
class Glyph_Cache {
public:
    struct Glyph {
        Rect box; ///< Around the pen, in ems.
        Rect source;
    };

    Glyph_Cache(Painter& painter, const std::string& font_path);

    const Typeface& typeface() const { return font.typeface(); }
    SDL_Texture& texture() const { return *atlas; }

    /// The size of the glyphs that serve for text of `pixels` to the em. There are only a few, so that a text
    /// that swells, or a view that zooms, finds its glyphs again.
    int size_for(double pixels) const;

    Glyph glyph(char32_t character, int size);

    /// Starts again with a new texture.
    void reset();

private:
    Glyph add(char32_t character, int size);
    SDL_Point find_room(int width, int height);
    void forget_glyphs();

    Painter& painter;
    Font_File font;
    Sdl_Ptr<SDL_Texture> atlas;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    SDL_Point next_free{};
    int shelf_bottom = 0;
};

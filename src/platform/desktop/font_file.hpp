#pragma once

#include "platform/desktop/image.hpp"
#include "platform/text_layout.hpp"

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>

/// A white glyph inside a clear border. A glyph with no ink has an empty image.
struct Glyph_Image {
    Image image;
    Point offset; ///< From the pen to the image's top left corner.
};

/// A TrueType font, unhinted so that a text has the same shape at every size.
class Font_File {
public:
    /// Throws if the file is no font.
    explicit Font_File(const std::string& path);
    Font_File(const Font_File&) = delete;
    Font_File& operator=(const Font_File&) = delete;

    const Typeface& typeface() const { return measures; }
    Glyph_Image render(char32_t character, int em);

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };

    double advance_of(char32_t character);
    void set_size(int em);

    std::unique_ptr<TTF_Font, Closer> font;
    int current_em = 0;
    Typeface measures;
    std::unordered_map<char32_t, double> advances;
};

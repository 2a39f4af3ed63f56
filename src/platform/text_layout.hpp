#pragma once

#include "platform/canvas.hpp"

#include <functional>
#include <string_view>
#include <vector>

/// A typeface's measures, in ems.
struct Typeface {
    double ascent = 0;
    double line_height = 0;
    std::function<double(char32_t)> advance;
};

struct Placed_Glyph {
    char32_t character;
    Point pen; ///< On the baseline.
};

/// A text set around the point at which it is drawn, with every scale applied.
struct Text_Layout {
    double em = 0;
    std::vector<Placed_Glyph> glyphs; ///< Spaces are left out.
};

/// Sets UTF-8 text. Lines wrap between words only, so a word wider than the wrap width stands alone.
Text_Layout lay_out_text(std::string_view text, const Text_Style& style, const Typeface& typeface);

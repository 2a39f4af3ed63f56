/*
 * Turns UTF-8 text into glyphs placed around an anchor. The text is decoded and broken into lines
 * at the font's size; then one scale is chosen for all of them, and each line is shifted by the
 * alignment. Line widths therefore exclude the scale until glyphs are placed.
 */
#include "platform/text_layout.hpp"

#include <algorithm>
#include <bit>

namespace {

struct Line {
    std::u32string_view characters;
    double width = 0;
};

std::u32string decode_utf8(std::string_view text)
{
    std::u32string characters;
    for (const char signed_byte : text) {
        const auto byte = static_cast<unsigned char>(signed_byte);
        // No leading ones mean a one-byte character, one means a continuation, and more mean the
        // start of a longer character. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
        const int leading_ones = std::countl_one(byte);
        const char32_t bits = byte & (0x7FU >> leading_ones);
        if (leading_ones == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters.push_back(bits);
        }
    }
    return characters;
}

/// As much of the paragraph as fits, without the spaces at which it is broken.
Line first_line_of(std::u32string_view paragraph, const Text_Style& style, const Typeface& typeface)
{
    Line whole_words;
    double width = 0;
    for (std::size_t k = 0; k < paragraph.size(); ++k) {
        // The first space of a run marks a possible break, and the width so far leaves that space
        // out.
        if (paragraph[k] == ' ' && k > 0 && paragraph[k - 1] != ' ') {
            whole_words = {paragraph.substr(0, k), width};
        }
        width += typeface.advance(paragraph[k]) * style.font.size;
        // With no break recorded yet, an overlong word runs on to the next space.
        if (style.wrap_width > 0 && width > style.wrap_width && !whole_words.characters.empty()) {
            return whole_words;
        }
    }
    return {paragraph, width};
}

std::vector<Line> break_into_lines(std::u32string_view text, const Text_Style& style,
                                   const Typeface& typeface)
{
    std::vector<Line> lines;
    // The `<=` lets empty text, or text after a final break, still give one empty line. The search
    // for the widest line needs at least one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(U"#\n", start), text.size());
        do {
            lines.push_back(first_line_of(text.substr(start, end - start), style, typeface));
            // If only spaces are left in the text, this becomes `npos`, which ends the inner loop.
            start = text.find_first_not_of(' ', start + lines.back().characters.size());
        } while (start < end);
        start = end + 1;
    }
    return lines;
}

double share_before_anchor(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

double share_before_anchor(Vertical_Align align)
{
    return align == Vertical_Align::Top ? 0 : align == Vertical_Align::Middle ? 0.5 : 1;
}

} // namespace

Text_Layout lay_out_text(std::string_view text, const Text_Style& style, const Typeface& typeface)
{
    const std::u32string characters = decode_utf8(text);
    const std::vector<Line> lines = break_into_lines(characters, style, typeface);

    const double widest = std::ranges::max(lines, {}, &Line::width).width;
    const bool too_wide = style.fit_width > 0 && widest * style.scale > style.fit_width;
    // A widest line of 400 with a fit width of 200 gives 0.5, in place of the style's scale.
    const double scale = too_wide ? style.fit_width / widest : style.scale;
    const double em = style.font.size * scale;
    const double spacing = style.line_spacing > 0 ? style.line_spacing * scale : typeface.line_height * em;
    // Three lines with spacing 20 and line height 16 take 2 * 20 + 16 = 56.
    const double height = static_cast<double>(lines.size() - 1) * spacing + typeface.line_height * em;
    const double top = -height * share_before_anchor(style.vertical_align);

    Text_Layout layout{.em = em};
    layout.glyphs.reserve(characters.size());
    double baseline = top + typeface.ascent * em;
    for (const Line& line : lines) {
        double x = -line.width * scale * share_before_anchor(style.align);
        for (const char32_t character : line.characters) {
            if (character != ' ') {
                layout.glyphs.push_back({character, {x, baseline}});
            }
            x += typeface.advance(character) * em;
        }
        baseline += spacing;
    }
    return layout;
}

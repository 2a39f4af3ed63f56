/*
 * Lays out text in a made-up typeface of equal widths, so that positions can be worked out by
 * hand. The wrapping cases turn glyph positions back into rows of characters, while the others
 * check pen positions and sizes directly.
 */
#include "platform/text_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At size 20, every character is 10 wide and a line is 25 high.
const Typeface even_type{.ascent = 1, .line_height = 1.25, .advance = [](char32_t) { return 0.5; }};
constexpr Font font{20};

/// The text as it would look in a terminal, with "|" between its rows.
std::string rows_of(std::string_view text, double wrap_width)
{
    std::string rows;
    // The first baseline lies one ascent, 20, below the top.
    Point pen{0, 20};
    for (const auto& glyph : lay_out_text(text, {.font = font, .wrap_width = wrap_width}, even_type).glyphs) {
        // Relies on glyphs coming in reading order. A line without glyphs still adds its bar,
        // which is how an empty line shows.
        for (; pen.y < glyph.pen.y; pen = {0, pen.y + 25}) {
            rows += '|';
        }
        for (; pen.x < glyph.pen.x; pen.x += 10) {
            rows += ' ';
        }
        rows += glyph.character < 128 ? static_cast<char>(glyph.character) : '?';
        pen.x += 10;
    }
    return rows;
}

TEST(Text_Layout, BreaksAtHashesAndWrapsBetweenWords)
{
    struct Case {
        const char* text;
        double wrap_width;
        const char* rows;
    };
    // "all ships" is exactly 90 wide, so it fits within 90 and breaks within 89. Spaces at a break
    // vanish, a word wider than the limit stays whole, and a width of 0 turns wrapping off. The
    // degree sign takes two bytes in UTF-8 but counts as one character, or the last case would
    // wrap.
    const std::vector<Case> cases{
        {"", 50, ""},
        {"all ships ahead", 0, "all ships ahead"},
        {"all ships ahead", 90, "all ships|ahead"},
        {"all ships ahead", 89, "all|ships|ahead"},
        {"all   ships", 50, "all|ships"},
        {"a battleship sank", 50, "a|battleship|sank"},
        {"one##  three", 0, "one||  three"},
        {"fleet #won", 50, "fleet|won"},
        {"90° turn", 80, "90? turn"},
    };
    for (const auto& [text, wrap_width, rows] : cases) {
        EXPECT_EQ(rows_of(text, wrap_width), rows) << text << " within " << wrap_width;
    }
}

TEST(Text_Layout, AlignsEachLineAndTheWholeBlock)
{
    Text_Style style{.font = font, .scale = 2, .line_spacing = 15};
    style.align = Align::Center;
    style.vertical_align = Vertical_Align::Middle;
    const Text_Layout centred = lay_out_text("abcd#e", style, even_type);
    // At scale 2 a character is 20 wide and lines are 30 apart. The block is 30 + 50 = 80 high, so
    // its top is at -40 and the first baseline, an ascent of 40 lower, at 0.
    EXPECT_EQ(centred.glyphs.front().pen, (Point{-40, 0}));
    EXPECT_EQ(centred.glyphs.back().pen, (Point{-10, 30}));

    style.align = Align::Right;
    style.vertical_align = Vertical_Align::Bottom;
    // The block now ends at 0: its top is at -80, and the baselines are at -40 and -10.
    EXPECT_EQ(lay_out_text("abcd#e", style, even_type).glyphs.back().pen, (Point{-20, -10}));
}

TEST(Text_Layout, ShrinksOnlyWhatIsTooWide)
{
    const Text_Style style{.font = font, .scale = 2, .fit_width = 100};
    EXPECT_DOUBLE_EQ(lay_out_text("four", style, even_type).em, 40);
    // The widest line decides for all: eight characters take 160, so the size becomes 40 * 100 /
    // 160 = 25.
    EXPECT_DOUBLE_EQ(lay_out_text("a#eightish", style, even_type).em, 25);
}

} // namespace

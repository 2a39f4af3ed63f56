/*
 * Tests the Ini class by writing values, turning them into text and parsing that text with a new
 * object. Numbers must come back exactly, values that are not entirely numbers give the fallback,
 * and arbitrary garbage must not hide what is written after it.
 */
#include "platform/ini.hpp"

#include "platform/random.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Ini, ReadsBackWhatWasWrittenAndForgetsADeletedSection)
{
    Ini ini;
    ini.write_string("Ships", "5_1", "Cruiser");
    ini.delete_section("Ships");
    ini.write_string("Ships", "1_1", "Destroyer");
    // The sum is not exactly 0.3, so the text needs full double precision for the equality below
    // to hold.
    ini.write_number("Resources", "Oil", 0.1 + 0.2);
    ini.write_number("Resources", "Scrap", 1);
    // The second write must replace the first, not add another entry.
    ini.write_number("Resources", "Scrap", -3000000);

    const Ini read(ini.text());
    EXPECT_EQ(read.read_string("Ships", "1_1"), "Destroyer");
    EXPECT_EQ(read.read_string("Ships", "5_1", "none"), "none");
    EXPECT_EQ(read.read_number("Resources", "Oil"), 0.1 + 0.2);
    EXPECT_EQ(read.read_number("Resources", "Scrap"), -3000000);
    EXPECT_EQ(read.read_number("Powerups", "1", 7), 7);
}

TEST(Ini, TakesTheFallbackForWhatIsNoNumber)
{
    const auto number = [](const std::string& value) {
        return Ini("[Win]\r\nwon=" + value + "\r\n").read_number("Win", "won", -1);
    };
    EXPECT_EQ(number(" 12 "), 12);
    EXPECT_EQ(number("\"2.500000\""), 2.5);
    // A number with text after it, such as 12 ships, is refused whole instead of being read as 12;
    // so are values that are not finite or overflow.
    for (const char* value : {"", "\"", "many", "12 ships", "nan", "inf", "1e999"}) {
        EXPECT_EQ(number(value), -1) << value;
    }
}

TEST(Ini, WhatIsWrittenOverGarbageSurvives)
{
    using namespace std::string_view_literals;
    Random random(1);
    for (int attempt = 0; attempt < 3000; ++attempt) {
        std::string garbage;
        for (int length = random.integer(0, 60); length > 0; --length) {
            // The sv suffix keeps the length of the literal, so the zero byte and what follows it
            // can be picked too.
            garbage += random.pick("[[]]==\n\n\n\r \t;#\"<aS1\0\xEF\xBB\xBF\xFF"sv);
        }
        Ini ini(garbage);
        ini.write_number("S", "a", attempt);
        // Parsed afresh from the text: an open quote or bracket in the garbage must not swallow
        // the new entry.
        ASSERT_EQ(Ini(ini.text()).read_number("S", "a", -1), attempt) << garbage;
    }
}

} // namespace

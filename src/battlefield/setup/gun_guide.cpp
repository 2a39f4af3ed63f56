/*
 * Rates guns by their use against air and sea targets and draws the ratings. guide_points gives
 * the points of one gun or the sum of a loadout, and callers pass the result on to the bars or the
 * dots. Blue stands for air and red for sea in both the legend and the dots.
 */
#include "battlefield/setup/gun_guide.hpp"

#include "core/data/texts.hpp"
#include "core/ui/plate.hpp"
#include "core/ui/style.hpp"

#include <string>

namespace {

// The sum that fills a bar, reached for instance by three guns of 3 points each.
constexpr double most_points = 9;

constexpr double air_row_y = 500;
constexpr double sea_row_y = 550;
constexpr double label_right = 480;
constexpr double bar_left = 495;
constexpr double bar_right = 710;
constexpr double bar_height = 26;
constexpr double legend_left = 440;

constexpr double dot_radius = 6;
constexpr double dot_spacing = 20;
constexpr double dot_alpha = 0.7;

void draw_bar(Canvas& canvas, const char* label, double y, int points)
{
    canvas.draw_text(label, {label_right, y},
                     {.font = Normal12, .align = Align::Right, .vertical_align = Vertical_Align::Middle});
    const Rect frame{bar_left, y - bar_height / 2, bar_right, y + bar_height / 2};
    // most_points is a double, so the share keeps its fraction: 4 points fill 4/9 of the bar.
    draw_gauge(canvas, frame, points / most_points, {}, UI_WhitishBlue);
}

void draw_legend_row(Canvas& canvas, const std::string& label, double y, Color color)
{
    canvas.fill_circle({legend_left, y}, 10, {color});
    canvas.draw_text(label + " " + texts::defense, {legend_left + 24, y},
                     {.font = Normal12, .vertical_align = Vertical_Align::Middle});
}

} // namespace

Guide_Points guide_points(Kind gun)
{
    switch (gun) {
    case Kind::obj_Deck_Gun: return {.air = 1, .sea = 1};
    case Kind::obj_AA_Gun: return {.air = 2};
    case Kind::obj_SAM: return {.air = 3};
    case Kind::obj_Distance_Cannon: return {.sea = 2};
    case Kind::obj_Rocket: return {.sea = 3};
    // Kinds not listed add nothing to either sum, so a new gun needs a case here to show up in the
    // guide.
    default: return {};
    }
}

Guide_Points guide_points(const Gun_Loadout& guns)
{
    Guide_Points sum;
    for (const std::optional<Kind> gun : guns) {
        // Empty slots are skipped. A deck gun and a SAM add up to 4 for air and 1 for sea.
        if (gun) {
            sum.air += guide_points(*gun).air;
            sum.sea += guide_points(*gun).sea;
        }
    }
    return sum;
}

void draw_guide_bars(Canvas& canvas, Guide_Points points)
{
    draw_bar(canvas, texts::air, air_row_y, points.air);
    draw_bar(canvas, texts::sea, sea_row_y, points.sea);
}

// Uses the same two rows as draw_guide_bars, and its text starts left of where the bars' labels
// end, so the two would overlap if drawn together.
void draw_guide_legend(Canvas& canvas)
{
    draw_legend_row(canvas, texts::air, air_row_y, UI_Blue);
    draw_legend_row(canvas, texts::sea, sea_row_y, UI_Red);
}

void draw_guide_dots(Canvas& canvas, Guide_Points points, Point first_dot)
{
    for (int dot = 0; dot < points.air + points.sea; ++dot) {
        // Air dots come first: with 2 for air and 1 for sea, dots 0 and 1 are blue and dot 2 is
        // red, 40 pixels from the first. No points draw nothing.
        canvas.fill_circle(first_dot + Point{dot * dot_spacing, 0}, dot_radius,
                           {dot < points.air ? UI_Blue : UI_Red, dot_alpha});
    }
}

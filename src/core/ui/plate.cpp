/*
 * Draws the plates, wells and gauges of the interface straight onto a Canvas and keeps no state
 * between calls. For a plate or gauge the fill goes down first, the gloss sprite is stretched over
 * it, and the frame comes last because it has to cover the square corners of the fill. A well has
 * neither gloss nor frame. The alpha of the face or bar paint is passed on to gloss and frame, so
 * one value fades the whole piece.
 */
#include "core/ui/plate.hpp"

#include "assets.hpp"

#include <algorithm>
#include <array>

namespace {

constexpr double plate_gap = 5;
constexpr double plate_corner = 16;
constexpr double gauge_gap = 4;
constexpr double gauge_corner = 6;
constexpr int gauge_segments = 10;
constexpr double well_bracket = 10;
constexpr Color well_edge{95, 180, 255};
constexpr Color recess_shade{4, 12, 26};

void fill_with_glass(Canvas& canvas, const Rect& area, const Paint& paint)
{
    canvas.fill_rectangle(area, paint);
    canvas.draw_sprite(
        spr_Gloss, area.center(),
        {.scale = {area.width() / spr_Gloss.width, area.height() / spr_Gloss.height}, .alpha = paint.alpha});
}

/// The outline of `area`, grown by `gap`, with its corners cut.
std::array<Point, 9> outline_of(const Rect& area, double gap, double corner)
{
    // An area from 0,0 to 100,40 with a gap of 5 grows to -5,-5 and 105,45, and a corner of 16
    // then puts the first point at 11,-5. A negative gap shrinks the area instead. The ninth point
    // repeats the first, which closes the loop.
    const auto [left, top, right, bottom] =
        Rect::around(area.center(), area.width() + 2 * gap, area.height() + 2 * gap);
    return {{
        {left + corner, top},
        {right - corner, top},
        {right, top + corner},
        {right, bottom - corner},
        {right - corner, bottom},
        {left + corner, bottom},
        {left, bottom - corner},
        {left, top + corner},
        {left + corner, top},
    }};
}

/// The frame is broad enough to hide the corners that it cuts off.
void draw_frame(Canvas& canvas, const Rect& area, double gap, double corner, const Paint& rim)
{
    const auto outline = outline_of(area, gap, corner);
    // The steel is twice the gap wide and runs along the grown outline, so it reaches inward as
    // far as the edge of the area. The thin rim follows the same path and must come second, or the
    // steel would cover it.
    canvas.draw_line_strip(outline, {plate_steel, rim.alpha}, 2 * gap);
    canvas.draw_line_strip(outline, rim, 2);
}

} // namespace

void draw_plate(Canvas& canvas, const Rect& plate, const Paint& face, Color rim)
{
    fill_with_glass(canvas, plate, face);
    draw_frame(canvas, plate, plate_gap, plate_corner, {rim, face.alpha});
}

void outline_plate(Canvas& canvas, const Rect& plate, double inset, const Paint& paint)
{
    // The gap is negated to turn the outline inward; an inset of 0 lies on the plate's own edge,
    // with corners cut by 16 - 5 = 11.
    canvas.draw_line_strip(outline_of(plate, -inset, plate_corner - plate_gap), paint);
}

void draw_well(Canvas& canvas, const Rect& well, double alpha)
{
    canvas.fill_rectangle(well, {recess_shade, 0.45 * alpha});
    canvas.outline_rectangle(well, {well_edge, 0.22 * alpha});
    for (const double x : {well.left, well.right}) {
        // The arms of both brackets point into the well. The exact comparison is sound because x
        // is a copy of one of the two edges.
        const double inward = x == well.left ? well_bracket : -well_bracket;
        const std::array<Point, 4> bracket{
            {{x + inward, well.top}, {x, well.top}, {x, well.bottom}, {x + inward, well.bottom}}};
        canvas.draw_line_strip(bracket, {well_edge, 0.7 * alpha}, 2);
    }
}

void draw_gauge(Canvas& canvas, const Rect& trough, double share, const Paint& bar, Color rim)
{
    const bool upright = trough.height() > trough.width();
    // Serves both the fill and the marks, so they agree on where a share ends. An upright trough
    // from 100 down to 300 with a part of 0.25 gets its top at 300 - 50 = 250.
    const auto filled_to = [&](double part) {
        Rect area = trough;
        if (upright) {
            area.top = trough.bottom - part * trough.height();
        } else {
            area.right = trough.left + part * trough.width();
        }
        return area;
    };
    canvas.fill_rectangle(trough, {recess_shade, 0.8 * bar.alpha});
    fill_with_glass(canvas, filled_to(std::clamp(share, 0.0, 1.0)), bar);
    // Nine marks make ten segments. They are drawn after the bar, so they show on its filled part
    // too.
    for (int segment = 1; segment < gauge_segments; ++segment) {
        const Rect part = filled_to(static_cast<double>(segment) / gauge_segments);
        const Point across = upright ? Point{part.left, part.top} : Point{part.right, part.bottom};
        canvas.draw_line({part.right, part.top}, across, {{22, 52, 90}, 0.6 * bar.alpha}, 2);
    }
    draw_frame(canvas, trough, gauge_gap, gauge_corner, {rim, bar.alpha});
}

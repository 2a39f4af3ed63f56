#include "core/ui/plate.hpp"

#include "core/ui/style.hpp"

#include <array>

namespace {

constexpr double frame_gap = 5;
constexpr double corner_cut = 8;
constexpr int shade_bands = 10;
constexpr double band_alpha = 0.045;

} // namespace

void draw_plate_frame(Canvas& canvas, const Rect& plate, Color rim, double alpha)
{
    const auto [left, top, right, bottom] =
        Rect::around(plate.center(), plate.width() + 2 * frame_gap, plate.height() + 2 * frame_gap);
    const std::array<Point, 9> outline{{
        {left + corner_cut, top},
        {right - corner_cut, top},
        {right, top + corner_cut},
        {right, bottom - corner_cut},
        {right - corner_cut, bottom},
        {left + corner_cut, bottom},
        {left, bottom - corner_cut},
        {left, top + corner_cut},
        {left + corner_cut, top},
    }};
    canvas.draw_line_strip(outline, {plate_steel, alpha}, 2 * frame_gap);
    canvas.draw_line_strip(outline, {rim, alpha}, 2);
}

void draw_plate_face(Canvas& canvas, const Rect& plate, const Paint& paint)
{
    canvas.fill_rectangle(plate, paint);
    Rect shade = plate;
    for (int band = 0; band < shade_bands; ++band) {
        shade.top += plate.height() / (shade_bands + 1);
        canvas.fill_rectangle(shade, {UI_BlueyGray, band_alpha * paint.alpha});
    }
}

/*
 * Builds lines, outlines and bars out of the virtual drawing calls, so that a canvas needs no code
 * of its own for them.
 */
#include "platform/canvas.hpp"

#include <algorithm>
#include <array>

void Canvas::draw_line(Point from, Point to, const Paint& paint, double width)
{
    draw_line_strip(std::array{from, to}, paint, width);
}

void Canvas::outline_rectangle(const Rect& area, const Paint& paint, double width)
{
    // The border straddles the edge: at width 2, an area from 10 to 20 is painted from 9 to 11 and
    // from 19 to 21. The side strips stop short of the top and bottom ones, so translucent paint
    // is not laid twice at the corners.
    const double half = width / 2;
    fill_rectangle({area.left - half, area.top - half, area.right + half, area.top + half}, paint);
    fill_rectangle({area.left - half, area.bottom - half, area.right + half, area.bottom + half}, paint);
    fill_rectangle({area.left - half, area.top + half, area.left + half, area.bottom - half}, paint);
    fill_rectangle({area.right - half, area.top + half, area.right + half, area.bottom - half}, paint);
}

void Canvas::draw_health_bar(const Rect& area, double share, const Paint& bar, const Paint& backing)
{
    fill_rectangle(area, backing);
    if (share > 0) {
        fill_rectangle({area.left, area.top, area.left + area.width() * std::min(share, 1.0), area.bottom},
                       bar);
    }
}

/*
 * Draws the board's grid, its pulsing marks, the selection highlight and a ship's planned route.
 * Board_Grid keeps one pulse for all marks: pulse() moves it on, and both drawing methods read it,
 * so lines always stop at the current edge of a mark. The highlight has its own pulse, which moves
 * on with each drawing.
 */
#include "battlefield/board_display.hpp"

#include "core/ui/style.hpp"
#include "units/ships/ship.hpp"

#include <cmath>

namespace {

constexpr Paint board_tint{.color = {45, 55, 100}, .alpha = 0.1};
constexpr Paint grid_paint{.alpha = 0.3};
constexpr double plain_dot_radius = 3;
constexpr double mark_growth = 0.06;
constexpr double mark_fading = 1.0 / 110;

constexpr double highlight_core_radius = 12;

constexpr double route_alpha = 0.9;
constexpr double waypoint_radius = x_Quad_Width * 0.05;

} // namespace

void Board_Grid::pulse()
{
    const bool at_turning_point = Circle_Array_Pulsate_Up ? Circle_Array_Pulsate >= largest_mark
                                                          : Circle_Array_Pulsate <= smallest_mark;
    // The step that reverses the direction changes neither size nor alpha.
    if (at_turning_point) {
        Circle_Array_Pulsate_Up = !Circle_Array_Pulsate_Up;
        return;
    }
    const double way = Circle_Array_Pulsate_Up ? 1 : -1;
    Circle_Array_Pulsate += way * mark_growth;
    // Alpha runs against size, so a mark fades as it grows. Eleven growing steps add 0.66 to the
    // radius and take 0.1 from the alpha.
    Circle_Array_Pulsate_Alpha -= way * mark_fading;
}

void Board_Grid::draw_lines(Canvas& canvas, const Quad_Map<bool>& marks) const
{
    canvas.fill_rectangle(board_frame, board_tint);
    for (const Quad quad : all_quads) {
        const double gap = marks[quad] ? Circle_Array_Pulsate : plain_dot_radius;
        const auto join = [&](Quad neighbour, Point inset) {
            if (is_on_board(neighbour)) {
                canvas.draw_line(center_of(neighbour) + inset, center_of(quad) - inset, grid_paint);
            }
        };
        // Joining only to the left and upward draws each line once: {3, 4} joins {2, 4} and {3,
        // 3}, and its other two lines come from its right and lower neighbours. Both ends are cut
        // by this quadrant's gap.
        join({quad.column - 1, quad.row}, {gap, 0});
        join({quad.column, quad.row - 1}, {0, gap});
    }
}

void Board_Grid::draw_dots(Canvas& canvas, const Quad_Map<bool>& marks, bool with_marked) const
{
    for (const Quad quad : all_quads) {
        if (!marks[quad]) {
            canvas.draw_ring(center_of(quad), plain_dot_radius, grid_paint);
        } else if (with_marked) {
            canvas.fill_circle(center_of(quad), Circle_Array_Pulsate,
                               {colors::green, Circle_Array_Pulsate_Alpha});
        }
    }
}

Selection_Highlight::Selection_Highlight() : pulse{.Pulsate_Alpha_Step = g_UI_Alpha / 30} {}

void Selection_Highlight::draw(Canvas& canvas, Quad quad)
{
    canvas.fill_circle(center_of(quad), highlight_core_radius, {colors::green, pulse.Pulsate_Alpha});
    canvas.fill_circle(center_of(quad), std::floor(pulse.Pulsate), {colors::green, g_UI_Alpha * 0.3});
    // Drawing twice in a frame would double the speed, and the pulse rests while nothing is
    // highlighted.
    pulse.advance();
}

void draw_route(Canvas& canvas, const obj_Ships& ship)
{
    Point previous = ship.position();
    int number = 0;
    for (const Point waypoint : ship.route.points) {
        // Waypoints within the ship's Move_Distance are green and the rest grey: with a distance
        // of 3, the fourth is the first grey one. Each line takes the colour of the waypoint it
        // leads to.
        const Paint paint{++number <= ship.Move_Distance ? colors::green : colors::grey, route_alpha};
        canvas.fill_circle(waypoint, waypoint_radius, paint);
        canvas.draw_line(previous, waypoint, paint);
        previous = waypoint;
    }
}

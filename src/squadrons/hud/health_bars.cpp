/*
 * Draws the bars and hints that float around battle units. Aircraft and surface units share
 * draw_health but differ in when it is called: damage decides for aircraft, the phase for surface
 * units. Ships go through the surface rule first and then add their tactical extras. Nothing here
 * changes a unit; each call reads its present state.
 */
#include "squadrons/hud/health_bars.hpp"

#include "battlefield/turn_controller.hpp"
#include "core/data/texts.hpp"
#include "core/ui/style.hpp"
#include "units/ships/ship.hpp"

namespace {

constexpr Size bar_size{60, 5};
constexpr double bar_edge = 1.5;
constexpr Point health_bar_offset{0, -42.5};
constexpr Point under_fire_bar_offset = health_bar_offset + Point{0, 10};

// The cast drops the fraction, so the radius is a whole number of pixels.
constexpr double dot_radius = static_cast<int>(0.035 * x_Quad_Width);
constexpr Point last_dot_offset{-0.28 * x_Quad_Width + 10, 0.4 * y_Quad_Height + 15};
constexpr Point ready_label_offset{-10, 0.4 * y_Quad_Height + 35};
constexpr Text_Style ready_label_style{
    .font = Normal12, .color = colors::green, .scale = 0.6, .vertical_align = Vertical_Align::Bottom};

void draw_bar(Canvas& canvas, Point center, double share, Color color, double alpha = 1)
{
    // The outline's rectangle is larger than the bar by one edge width in all, 61.5 by 6.5 around
    // a bar of 60 by 5.
    canvas.outline_rectangle(Rect::around(center, bar_size.width + bar_edge, bar_size.height + bar_edge),
                             {colors::black, 0.65 * alpha}, bar_edge);
    canvas.draw_health_bar(Rect::around(center, bar_size.width, bar_size.height), share, {color, 0.9 * alpha},
                           {colors::black, 0.3 * alpha});
}

void draw_health(Canvas& canvas, const Battle_Unit& unit)
{
    // A unit without a bar colour gets no bar at all, whatever its hit points.
    if (unit.Health_Bar_Color) {
        draw_bar(canvas, unit.position() + health_bar_offset, unit.HP / unit.HP_Total,
                 *unit.Health_Bar_Color);
    }
}

/// One dot for each quadrant of its move.
void draw_move_hints(Canvas& canvas, const obj_Ships& ship)
{
    if (ship.Player_Side == Side::Player1) {
        canvas.draw_text(texts::ready, ship.position() + ready_label_offset, ready_label_style);
    }
    for (int dot = 0; dot < ship.Move_Distance; ++dot) {
        // Dots run leftwards from last_dot_offset. Centres are three radii apart, which leaves a
        // gap of one radius between neighbours; a Move_Distance of 3 puts them at 0, 3 and 6
        // radii.
        canvas.fill_circle(ship.position() + last_dot_offset - Point{3 * dot_radius * dot, 0}, dot_radius,
                           {signal_color_of(ship.Player_Side)});
    }
}

void draw_under_fire_bar(Canvas& canvas, const obj_Ships& ship)
{
    // The cast keeps the share fractional even when both values are integers. Red warns of fire on
    // the player's own ship, while green shows it on an enemy.
    draw_bar(canvas, ship.position() + under_fire_bar_offset,
             static_cast<double>(ship.Under_Fire) / obj_Ships::Under_Fire_Bar_Max,
             ship.Player_Side == Side::Player1 ? UI_Red : colors::green, ship.Under_Fire_Bar_Alpha);
}

} // namespace

void scr_Draw_Healthbar(Canvas& canvas, const Battle_Unit& aircraft)
{
    if (aircraft.HP < aircraft.HP_Total) {
        draw_health(canvas, aircraft);
    }
}

void draw_surface_health_bar(Canvas& canvas, const Battle_Unit& unit)
{
    const Battle_Phase phase = unit.game().phase();
    if ((phase == Battle_Phase::Tactical || phase == Battle_Phase::Live) &&
        unit.game().any<obj_Turn_Controller>()) {
        draw_health(canvas, unit);
    }
}

void scr_Ships_Draw_Healthbar(Canvas& canvas, const obj_Ships& ship)
{
    // Draw_Health switches off the move hints and the under-fire bar too, not just the health bar.
    if (!ship.Draw_Health) {
        return;
    }
    draw_surface_health_bar(canvas, ship);
    if (ship.game().phase() != Battle_Phase::Tactical) {
        return;
    }
    if (ship.Move_Available) {
        draw_move_hints(canvas, ship);
    }
    if (ship.Under_Fire_Bar > 0) {
        draw_under_fire_bar(canvas, ship);
    }
}

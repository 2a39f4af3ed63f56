/*
 * Draws a two-column gauge over a carrier from surfaces that serve as a cache. scr_Draw_Carrier_UI
 * compares the carrier's health share and ready points with the values last painted, and calls
 * repaint only when one differs or a surface is lost. Painting starts from the full sprite and
 * cuts away what should not show. While the panel is hidden the cached values stay as they were,
 * so the next visible draw catches up.
 */
#include "squadrons/hud/carrier_panel.hpp"

#include "assets.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/carriers/carrier_base.hpp"

#include <algorithm>

namespace {

struct Panel_Look {
    int frame;
    double alpha;
    double nudge;  ///< Pixels to the right of the carrier's centre.
    double raised; ///< The share of its height above the carrier's centre.
};

constexpr Panel_Look player_look{.frame = 1, .alpha = 0.9, .nudge = 5, .raised = 0.6};
constexpr Panel_Look enemy_look{.frame = 2, .alpha = 0.7, .nudge = -5, .raised = 0.4};

constexpr int segments = 15;
constexpr double segment_gap = 3;
constexpr Point second_column_offset{-30, 0};
constexpr int battle_ticks_before_showing = 5;

constexpr Paint cut_out{.blend = Blend::Cut_Out};

bool is_shown(const Game& game)
{
    const auto* const turns = game.first<obj_Turn_Controller>();
    return turns != nullptr && turns->Battle_Timer > battle_ticks_before_showing &&
           game.mode() == Screen_Mode::Battle && game.phase() != Battle_Phase::Squadron &&
           game.phase() != Battle_Phase::Deploy;
}

/// Leaves one segment lit, from the bottom up, for each point or part of one.
void cut_ready_column(Canvas& canvas, double points)
{
    // With 2.5 points, segments 0 to 2 lose just a strip of segment_gap at their lower line, then
    // segment 3 cuts everything above its own line, which leaves three lit. With 0 points the
    // first pass clears the whole column. The pass at 15 trims the top edge.
    for (int segment = 0; segment <= segments; ++segment) {
        const double lower_line = spr_Ship_UI.height * (segments - segment) / segments;
        const double cut_top = points > segment ? lower_line - segment_gap / 2 : 0;
        canvas.fill_rectangle({0, cut_top, spr_Ship_UI.width / 2, lower_line + segment_gap / 2}, cut_out);
    }
}

} // namespace

Carrier_Panel::Carrier_Panel() : My_UI_Surface{.size = {256, 256}}, My_UI_Surface2{.size = {128, 256}} {}

void Carrier_Panel::scr_Draw_Carrier_UI(Canvas& canvas, const obj_Carriers& carrier)
{
    if (!is_shown(carrier.game())) {
        return;
    }
    const Panel_Look& look = carrier.Player_Side == Side::Player1 ? player_look : enemy_look;
    const double health_now = std::clamp(carrier.HP / carrier.HP_Total, 0.0, 1.0);
    if (health_now != health || carrier.Ready != ready || canvas.is_lost(My_UI_Surface) ||
        canvas.is_lost(My_UI_Surface2)) {
        health = health_now;
        ready = carrier.Ready;
        repaint(canvas, look.frame);
    }

    const Point corner =
        carrier.position() + Point{look.nudge - spr_Ship_UI.width / 2, -look.raised * spr_Ship_UI.height};
    canvas.draw_surface(My_UI_Surface, corner, look.alpha);
    // With 18 ready points the first surface is full and the second shows the remaining 3.
    if (ready > segments) {
        canvas.draw_surface(My_UI_Surface2, corner + second_column_offset, look.alpha);
    }
}

void Carrier_Panel::repaint(Canvas& canvas, int frame)
{
    canvas.clear_surface(My_UI_Surface);
    canvas.paint_on(My_UI_Surface, [&] {
        canvas.draw_sprite(spr_Ship_UI, {}, {.frame = frame});
        // The sprite has to be painted before any cut. A health of 0.25 removes the upper three
        // quarters of the right half.
        canvas.fill_rectangle(
            {spr_Ship_UI.width / 2, 0, spr_Ship_UI.width, spr_Ship_UI.height * (1 - health)}, cut_out);
        cut_ready_column(canvas, ready);
    });

    // This surface is only wide enough for the ready column.
    canvas.clear_surface(My_UI_Surface2);
    canvas.paint_on(My_UI_Surface2, [&] {
        canvas.draw_sprite(spr_Ship_UI, {}, {.frame = frame});
        cut_ready_column(canvas, ready - segments);
    });
}

/*
 * Animates a ship being put together from scrap. The owner calls `advance` once a step until it
 * returns true: the first call scatters the scrap, each call draws it in or whirls it, and the
 * last destroys it. Drawing only reads the pulse and angles that `advance` moves. Nothing is reset
 * at the end, so one object serves one arrival.
 */
#include "units/ships/scrap_assembly.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_geometry.hpp"
#include "battlefield/particle_types.hpp"
#include "platform/canvas.hpp"
#include "units/effects/debris.hpp"

namespace {

constexpr int pieces_from_each_edge = 3;
constexpr double just_off_screen = -10;
constexpr double orbit_turn = 25;
constexpr double orbit_decay = 0.99;

} // namespace

bool Scrap_Assembly::advance(Game& game, Point site)
{
    // An empty list means that the building has not begun.
    if (pieces.empty()) {
        begin(game);
    }
    // The pull quickens from 7 pixels on the first step to 65 on the 30th, 1080 in all for a piece
    // that is still flying.
    Suck_Speed += 2;
    for (Piece& piece : pieces) {
        if (piece.scrap) {
            pull_in(piece, site);
        }
    }
    Pulse += 0.026;
    Pulse_Angle1 += 2;
    Pulse_Angle2 -= 4;
    // The counter falls from 30 to 0, and sparks fly on the even counts, which makes 15 bursts.
    if (--Sucker_Counter % 2 == 0) {
        game.battle().Sparkles.burst(Spark, site);
    }
    if (Sucker_Counter > 0) {
        return false;
    }
    for (Piece& piece : pieces) {
        piece.scrap.destroy();
    }
    return true;
}

void Scrap_Assembly::begin(Game& game)
{
    Random& random = game.effects_random;
    game.audio().play(snd_Upgrade_Real);
    Pulse_Angle1 = random.real(0, 359);
    Pulse_Angle2 = random.real(0, 359);
    for (int k = 0; k < pieces_from_each_edge; ++k) {
        // One piece from the top, bottom, left and right in each round, 12 in all.
        for (const Point start : {Point{random.real(x_Left, x_Right), just_off_screen},
                                  Point{random.real(x_Left, x_Right), y_Bottom},
                                  Point{just_off_screen, random.real(y_Top, y_Bottom)},
                                  Point{x_Right, random.real(y_Top, y_Bottom)}}) {
            pieces.push_back({.scrap = &game.create<obj_Scrap_Build>(start)});
        }
    }
}

void Scrap_Assembly::pull_in(Piece& piece, Point site) const
{
    obj_Scrap_Build& scrap = *piece.scrap;
    if (piece.orbit) {
        // The place is worked out from the site each time, not from the last position, so the
        // piece spirals in by 1% a step.
        piece.orbit->angle += piece.orbit->turn;
        piece.orbit->radius *= orbit_decay;
        scrap.set_position(point_ahead(site, piece.orbit->angle, piece.orbit->radius));
        return;
    }
    const double gap = distance(scrap.position(), site);
    const double inward = bearing(scrap.position(), site);
    // A piece that would reach or overshoot the site goes into orbit instead. At a speed of 25 and
    // a gap of 20 it gets a radius of 10. Its angle is the way it was flying, so it comes out on
    // the far side of the site.
    if (gap <= Suck_Speed) {
        const double turn = scrap.game().effects_random.choose({orbit_turn, -orbit_turn});
        piece.orbit = Orbit{.radius = gap / 2, .turn = turn, .angle = inward};
    } else {
        scrap.set_position(moved(scrap.position(), inward, Suck_Speed));
    }
}

void Scrap_Assembly::scr_Ship_Draw(Canvas& canvas, Point site) const
{
    const auto draw_rays = [&](Scale scale, double angle, Color color, double alpha) {
        canvas.draw_sprite(spr_Effect1, site,
                           {.scale = scale, .angle = angle, .color = color, .alpha = alpha});
    };
    // One beam stretches along its length and the other across it, and their angles turn in
    // opposite directions.
    const auto draw_crossed_beams = [&](double first_angle, double second_angle) {
        draw_rays({Pulse, 1}, first_angle, colors::green, 0.3);
        draw_rays({1, Pulse}, second_angle, colors::green, 0.3);
    };
    // The dark rays go first, so that the green ones lie over them.
    draw_rays(Pulse, Pulse_Angle1, colors::black, 0.2 * Pulse);
    draw_rays(Pulse, Pulse_Angle1 * 0.3, colors::green, 0.15 * Pulse);
    draw_rays(Pulse, Pulse_Angle2 * Pulse, colors::green, 0.15 * Pulse);
    draw_crossed_beams(Pulse_Angle1 + 45, Pulse_Angle2 + 45);
    draw_crossed_beams(Pulse_Angle1 + 90, Pulse_Angle2 + 90);
    // Multiplying the angle speeds up the turn: the first beam moves 4 degrees a step here and 6
    // in the next pair, against 2 in the pairs above.
    draw_crossed_beams(Pulse_Angle1 * 2, Pulse_Angle2 * 2);
    draw_crossed_beams(Pulse_Angle1 * 3, Pulse_Angle2 * 3);
}

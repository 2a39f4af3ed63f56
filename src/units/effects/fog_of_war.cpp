/*
 * Covers the battlefield with two layers, each kept on its own small surface. The shadow layer is
 * filled again before sight is cut out of it, so it follows the units; the fog layer only ever
 * gains holes. Both are refreshed every few steps and drawn on every frame, stretched over the
 * home view.
 */
#include "units/effects/fog_of_war.hpp"

#include "assets.hpp"
#include "core/screen.hpp"
#include "units/battle_unit.hpp"

#include <cmath>

namespace {

constexpr double fog_depth = -10;
constexpr Point corner{x_Left, y_Top};

/// The surfaces are tiny: stretching them softens the fog's edge.
constexpr double surfScale = 1.0 / 64;

constexpr double fogAlpha = 0.8;
constexpr double fogAlphaShadow = 0.5;
constexpr int steps_between_fog_updates = 15;
constexpr int steps_between_shadow_updates = 10;

} // namespace

objFogOfWar::objFogOfWar()
{
    depth = fog_depth;
    // Rounding up keeps the last strip of the view covered: a width of 1000 needs 15.6 pixels and
    // gets 16.
    surfFogOfWar.size = {std::ceil(home_view.width() * surfScale), std::ceil(home_view.height() * surfScale)};
    surfFogOfWarShadow.size = surfFogOfWar.size;
}

void objFogOfWar::draw(Canvas& canvas)
{
    // A lost surface is redrawn at once, without waiting for its turn.
    if (canvas.is_lost(surfFogOfWarShadow) || age % steps_between_shadow_updates == 0) {
        canvas.clear_surface(surfFogOfWarShadow, {.color = colors::grey});
        cut_out_sight(canvas, surfFogOfWarShadow);
    }

    // The fog is never filled in again, so that a place once seen stays open.
    const bool fog_is_new = canvas.is_lost(surfFogOfWar);
    // If the fog's surface is lost, the places seen before are lost with it, and only what is in
    // sight now is opened again.
    if (fog_is_new) {
        canvas.clear_surface(surfFogOfWar, {.color = colors::black});
    }
    if (fog_is_new || age % steps_between_fog_updates == 0) {
        cut_out_sight(canvas, surfFogOfWar);
    }

    canvas.draw_surface(surfFogOfWarShadow, corner, fogAlphaShadow, 1 / surfScale);
    canvas.draw_surface(surfFogOfWar, corner, fogAlpha, 1 / surfScale);
}

void objFogOfWar::cut_out_sight(Canvas& canvas, Surface& surface) const
{
    canvas.paint_on(surface, [&] {
        for (const Battle_Unit& unit : game().all<Battle_Unit>()) {
            if (unit.Player_Side == Side::Player1) {
                // Positions and sizes are reduced to the surface's scale. A sight radius of 320
                // needs a hole 2 * 320 / 64 = 10 pixels wide, so a sprite 100 wide would be drawn
                // at 0.1.
                canvas.draw_sprite(sprLightInverse, (unit.position() - corner) * surfScale,
                                   {.scale = 2 * unit.unitSIGHT_RADIUS * surfScale / sprLightInverse.width,
                                    .angle = unit.image_angle,
                                    .blend = Blend::Cut_Out});
            }
        }
    });
}

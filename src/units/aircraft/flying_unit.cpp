/*
 * Gives fighters, bombers and helicopters what they share in the air: collisions with the other
 * side, the marker, the crash and the drawing with a shadow. collide finds overlapping opponents,
 * and ram settles each pair in hit points alone. A derived class has to notice that its HP has run
 * out and call crash itself, as the helicopter does at the end of its step.
 */
#include "units/aircraft/flying_unit.hpp"

#include "assets.hpp"
#include "battlefield/board.hpp"
#include "core/data/balance.hpp"
#include "core/ui/style.hpp"
#include "units/effects/debris.hpp"
#include "units/effects/explosions.hpp"
#include "units/target_markers.hpp"

namespace {

/// No two aircraft whose centres are further apart can touch.
constexpr double widest_airframe = 64;

constexpr Point shadow_offset{3 * g_xShadow, 3 * g_yShadow};

} // namespace

Flying_Unit::Flying_Unit(Kind kind, Side side) : Battle_Unit(kind)
{
    Type = Target_Class::Air;
    Player_Side = side;
    Health_Bar_Color = signal_color_of(side);
    Radar_Color = radar_color_of(side);
    unitSIGHT_RADIUS = g_Plane_Sight * x_Quad_Width;
}

void Flying_Unit::collide()
{
    if (Taking_Off || game().phase() != Battle_Phase::Live) {
        return;
    }
    for (Flying_Unit& other : game().all<Flying_Unit>()) {
        // The cheap distance test spares distant pairs the shape test. An airframe with a larger
        // mask or scale needs a larger widest_airframe, or its outer hits are missed.
        if (other.Player_Side != Player_Side && !other.Taking_Off &&
            distance(position(), other.position()) <= widest_airframe && shape().overlaps(other.shape())) {
            ram(other);
        }
    }
}

void Flying_Unit::ram(Flying_Unit& other)
{
    // A wreck's hit points may be negative, and must not heal whatever flies into it.
    if (HP <= 0 || other.HP <= 0) {
        return;
    }
    if (other.HP > HP) {
        // With 30 hit points and a factor of 2, it takes 60 off an opponent that has 100 and is
        // itself left with 0.
        other.HP -= ramming_factor * HP;
        HP = 0;
    } else {
        // No factor applies on this side: 50 against 30 leaves 20 and 0, and equal hit points
        // bring both down.
        HP -= other.HP;
        other.HP = 0;
    }
}

void Flying_Unit::carry_marker()
{
    keep_marker_on(*this, Marker_Class::Aircraft);
}

void Flying_Unit::crash()
{
    // Weapons find a unit by its marker, so a wreck must not keep one.
    Self_Target_Instance.destroy();
    scr_Explode(*this, 1);
    scr_Random_Spawner_Scrap_Explosion(game(), aircraft_wreckage, position(), depth);
    game().scr_RSound(snd_Aircraft_Death, 20, 0.1);
}

void Flying_Unit::draw_airframe(Canvas& canvas, double angle) const
{
    const double shadow_scale = Image_Scale() * g_Shadow_Scale;
    canvas.draw_sprite(*shown_sprite, position() + shadow_offset,
                       {.scale = {shadow_scale * 1.3, shadow_scale * 1.2},
                        .angle = angle,
                        .color = colors::black,
                        .alpha = g_Shadow_Dark * 0.3});
    canvas.draw_sprite(*shown_sprite, position(), {.scale = image_scale, .angle = angle});
}

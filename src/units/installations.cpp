/*
 * Runs the enemy's fixed buildings: gun emplacements and the power plant that feeds them. On
 * creation each claims its quadrant for the second player. When the plant dies it flags the
 * emplacements, and each of those hands the flag on to its own turret, so the plant never touches
 * a gun directly.
 */
#include "units/installations.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/particle_types.hpp"
#include "core/data/balance.hpp"
#include "core/ui/style.hpp"
#include "squadrons/hud/health_bars.hpp"
#include "units/effects/debris.hpp"
#include "units/weapons/guns.hpp"

namespace {

constexpr double installation_depth = -0.2;
constexpr double emplacement_scale = 0.15;
constexpr double power_plant_scale = 0.5;
constexpr double power_plant_hit_points = 4500;

} // namespace

Installation::Installation(Kind kind, const Sprite& sprite, double scale) : Armed_Unit(kind)
{
    Type = Target_Class::Surface;
    Health_Bar_Color = UI_Red;
    shown_sprite = &sprite;
    image_scale = scale;
    depth = installation_depth;
}

void Installation::on_create()
{
    My_Quad = quad_at(position());
    game().battle().occupy(My_Quad, QUAD_PLAYER2, this);
    scr_Splash_Start_For_Ships(game(), position());
}

void Installation::draw(Canvas& canvas)
{
    // The shadow goes down first, so that the building covers it.
    canvas.draw_sprite(*shown_sprite, position() + Point{1.5 * g_xShadow, 0.5 * g_yShadow},
                       {.scale = image_scale.x * g_Shadow_Scale,
                        .angle = image_angle,
                        .color = colors::black,
                        .alpha = g_Shadow_Dark * 1.2});
    draw_image(canvas);
}

obj_Fortified_AA_Gun::obj_Fortified_AA_Gun()
    : Installation(Kind::obj_Fortified_AA_Gun, spr_Emplacement, emplacement_scale)
{
    set_direction(270);
    // The picture is turned 90 degrees back from the heading: 270 gives 180.
    image_angle = direction() - 90;
    Gun_Slots = 1;
    fit_gun(0, Kind::obj_Deck_Gun);
}

void obj_Fortified_AA_Gun::step()
{
    // Mounting comes before the loop, so a turret made in this step already receives the current
    // power state.
    mount_new_guns();
    for (const Handle<obj_Guns>& turret : turrets) {
        if (turret) {
            turret->Power_Down = Power_Down;
        }
    }
    ping_radar();
    if (HP <= 0) {
        blow_up();
    }
}

obj_Power_Plant::obj_Power_Plant() : Installation(Kind::obj_Power_Plant, spr_Power_Plant, power_plant_scale)
{
    HP = HP_Total = power_plant_hit_points;
    mark.Squad_Target = true;
}

void obj_Power_Plant::step()
{
    carry_marker();
    ping_radar();
    if (HP <= 0) {
        // Only the flag is set here. A gun learns of it when its emplacement next runs its own
        // step.
        for (obj_Fortified_AA_Gun& emplacement : game().all<obj_Fortified_AA_Gun>()) {
            emplacement.Power_Down = true;
        }
        blow_up();
    }
    for (Chimney& chimney : chimneys) {
        smoke(chimney);
    }
}

void obj_Power_Plant::smoke(Chimney& chimney)
{
    // The countdown starts at 0, so both chimneys puff on the first step and then drift apart on
    // their own random waits. Fractions are fine: 30.5 falls to -0.5 after 31 steps, and the next
    // one puffs.
    if (chimney.Smoke_Countdown > 0) {
        --chimney.Smoke_Countdown;
        return;
    }
    // The offset shrinks with the picture: (80, -60) becomes (40, -30) from the centre.
    game().battle().Smoke_Trails.burst(part_Smoke_Blow, position() + chimney.offset * power_plant_scale, 3);
    chimney.Smoke_Countdown = game().effects_random.real(30, 180);
}

void obj_Power_Plant::draw(Canvas& canvas)
{
    Installation::draw(canvas);
    draw_surface_health_bar(canvas, *this);
}

/*
 * Flies a rocket that can be shot down on its way. While intact it uses the common flight of
 * Aimed_Shot and keeps a marker on itself; once its HP is gone it drops the marker, spins away and
 * shrinks until it splashes down. Death_Spiral switches both the step and the drawing between the
 * two states and is never cleared. The marker has to be destroyed on every way out of normal
 * flight.
 */
#include "units/weapons/rocket.hpp"

#include "assets.hpp"
#include "battlefield/particle_types.hpp"
#include "core/ui/style.hpp"
#include "units/effects/debris.hpp"
#include "units/target_markers.hpp"

namespace {

constexpr double spiral_shrink = 0.015;
constexpr double splash_down_scale = 0.2;
constexpr int splashes = 4;
constexpr int blur_copies = 10;

constexpr Debris_Burst fast_piece{.slowest = 5, .fastest = 15, .shortest_life = 10, .longest_life = 25};
constexpr Debris_Burst slow_pieces{
    .pieces = 2, .slowest = 3, .fastest = 10, .shortest_life = 10, .longest_life = 25};

} // namespace

void draw_rocket(Canvas& canvas, Point at, Scale scale, double angle, Side side)
{
    canvas.draw_sprite(spr_Rocket, at, {.scale = scale, .angle = angle});
    // The second frame is laid over the first and takes the side's colour, so the body beneath
    // keeps its own.
    canvas.draw_sprite(spr_Rocket, at,
                       {.frame = 1, .scale = scale, .angle = angle, .color = livery_of(side)});
}

obj_Rocket_Fire::obj_Rocket_Fire(const Shot& shot)
    : Aimed_Shot(shot, {.sprite = &spr_Rocket,
                        .start_size = loaded_rocket_scale,
                        .growth = 0.005,
                        .Move_Speed = 5,
                        .trail = &part_Med_Smoke_Puff_1})
{
}

void obj_Rocket_Fire::show_launch()
{
    game().scr_RSound(snd_Missile_Launch, 9, 0.1);
}

void obj_Rocket_Fire::end_step()
{
    if (Death_Spiral) {
        spiral();
        return;
    }
    // Flight comes before the HP test, so a rocket that arrives on the step in which it is shot
    // down still strikes.
    fly();
    if (!exists()) {
        Self_Target_Instance.destroy();
    } else if (HP <= 0) {
        start_spiral();
    } else {
        keep_marker_on(*this, Marker_Class::Rocket);
    }
}

void obj_Rocket_Fire::strike(Combatant& target)
{
    heavy_strike(target, snd_Explosion, snd_Hit);
}

void obj_Rocket_Fire::leave_trail() const
{
    Aimed_Shot::leave_trail();
    throw_sparks();
}

void obj_Rocket_Fire::start_spiral()
{
    // The tumble is only for show, so it draws from effects_random and leaves the sequence of
    // game().random, which decides hits and damage, as it was.
    Random& random = game().effects_random;
    Death_Spiral = true;
    // Thrown back the way it came, up to 30 degrees to either side.
    set_direction(direction() - 180 + random.real(-30, 30));
    speed = random.real(2, 5);
    spin = random.choose({-16, 16, 8, -8});
    scr_Random_Spawner_Scrap_Explosion(game(), fast_piece, position(), depth);
    scr_Random_Spawner_Scrap_Explosion(game(), slow_pieces, position(), depth);
    Self_Target_Instance.destroy();
}

void obj_Rocket_Fire::spiral()
{
    image_angle += spin;
    // Both axes lose the same amount, and y is the smaller, so y alone decides the splash. From
    // the launch size of 0.4 it takes 14 steps to pass 0.2; a rocket that has grown in flight
    // takes longer.
    image_scale = {image_scale.x - spiral_shrink, image_scale.y - spiral_shrink};
    if (image_scale.y > splash_down_scale) {
        return;
    }
    for (int splash = 0; splash < splashes; ++splash) {
        scr_Splash_For_Scrap(game(), position());
    }
    game().scr_RSound(snd_Torpedo_Launch, 2, 0.1);
    destroy();
}

void obj_Rocket_Fire::draw(Canvas& canvas)
{
    if (Death_Spiral) {
        for (int copy = 0; copy < blur_copies; ++copy) {
            // The copies trail the spin by a tenth of a step each and fade from 0.75 to 0.3. At a
            // spin of 16 the last one lies 14.4 degrees behind.
            canvas.draw_sprite(spr_Rocket, position(),
                               {.scale = image_scale,
                                .angle = image_angle - 0.1 * copy * spin,
                                .alpha = 0.75 - 0.05 * copy});
        }
    } else {
        // Slightly less than half the drawn length, so the flame starts just inside the tail. The
        // rocket is drawn after it and covers the join.
        const Point tail = moved(position(), direction(), -0.42 * spr_Rocket.height * image_scale.y);
        draw_flame(canvas, tail, 0.75 * image_scale.y, 1);
    }
    draw_rocket(canvas, position(), image_scale, image_angle, Player_Side);
}

/*
 * Holds what projectiles share: flashes, steering, smoke, exhaust and the test for arrival. The
 * derived classes decide when to call these.
 */
#include "units/weapons/projectiles.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "core/data/balance.hpp"
#include "platform/canvas.hpp"
#include "units/effects/flashes.hpp"

#include <cmath>

obj_Projectiles::obj_Projectiles(Side side, Combatant* target) : TargetID(target)
{
    Player_Side = side;
    depth = g_Depth_Projectile;
}

void obj_Projectiles::flash_over(const Flash_Shape& shape) const
{
    // Measured from the projectile's own depth, so a torpedo's launch flash stays down with it,
    // while flash_under uses the common projectile depth.
    game().create<obj_Flash>(position(), shape, depth - 0.1);
}

void obj_Projectiles::flash_under(const Flash_Shape& shape) const
{
    game().create<obj_Flash>(position(), shape, g_Depth_Projectile + 0.1);
}

void obj_Projectiles::head_for(Point goal, double new_speed)
{
    // The course has to be set first, as the picture's angle is read from it. A speed of 0 turns
    // the projectile without moving it.
    move_toward(goal, new_speed);
    image_angle = direction() - 90;
}

void obj_Projectiles::trail_smoke(const Particle_Type& smoke) const
{
    const Point one_back = moved({}, direction(), -1);
    // The puffs reach back over one step's travel: at speed 7 they lie 0 to 6 pixels behind, and
    // at speed 0 there are none.
    for (int puff = 0; puff < speed; ++puff) {
        game().battle().Smoke_Trails.burst(smoke, position() + one_back * puff);
    }
}

void obj_Projectiles::draw_flame(Canvas& canvas, Point nozzle, double scale, double first_alpha) const
{
    const int frame = static_cast<int>(game().frame_count() % spr_Flame.frames);
    const double angle = direction() - 45;
    canvas.draw_sprite(spr_Flame, nozzle,
                       {.frame = frame, .scale = scale, .angle = angle, .alpha = first_alpha});
    canvas.draw_sprite(spr_Flame, nozzle, {.frame = frame + 1, .scale = scale, .angle = angle, .alpha = 0.5});
}

bool obj_Projectiles::has_reached(const Combatant& target, double reach) const
{
    // A square, not a circle: with a reach of 8, a target 8 away on both axes counts, though it is
    // about 11.3 pixels off.
    return std::abs(x - target.x) <= reach && std::abs(y - target.y) <= reach;
}

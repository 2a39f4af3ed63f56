/*
 * Flies a guided missile that steers anew on each step until it strikes, runs out of life or finds
 * nothing left to chase. Each step first counts down LifeSpan and then does one of three things:
 * look for a new target, strike the present one or home on it. The launcher decides the guidance
 * figures, what may be chased after a loss and how thick the smoke is. Damage comes from the
 * missile constants and is taken straight off the target's HP.
 */
#include "units/weapons/missile.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_geometry.hpp"
#include "battlefield/particle_types.hpp"
#include "core/data/balance.hpp"
#include "units/effects/explosions.hpp"
#include "units/weapons/rocket.hpp"
#include "units/weapons/targeting.hpp"

#include <cmath>

namespace {

struct Guidance {
    double turn_rate;
    double acceleration;
    double turning_speed; ///< What it drops back to while it is not lined up.
    double search_radius;
};

constexpr Guidance fighter_guidance{
    .turn_rate = 10, .acceleration = 0.5, .turning_speed = 3, .search_radius = 100};
constexpr Guidance sam_guidance{
    .turn_rate = 20, .acceleration = 0.75, .turning_speed = 4, .search_radius = 200};

constexpr double lined_up_degrees = 30;
constexpr double fuse_reach = 8;
constexpr double explosion_size = 0.1;
constexpr int sam_puffs = 5;

Point scr_Weighted_Average(Point first, Point second, double weight_of_first)
{
    return first * weight_of_first + second * (1 - weight_of_first);
}

} // namespace

obj_Missile::obj_Missile(Side side, Combatant* target, double heading, Launcher launcher)
    : obj_Projectiles(side, target), SAM_Missile(launcher == Launcher::SAM)
{
    shown_sprite = &spr_Missile;
    image_scale = {0.5, 0.198};
    set_direction(heading);
    // The picture points along bearing 90 when image_angle is 0, hence the quarter turn here and
    // in home_on.
    image_angle = heading - 90;
}

void obj_Missile::on_create()
{
    // leave_trail draws from Last to the present position, so without this the first smoke would
    // start from a default point.
    Last = position();
    game().scr_RSound(snd_Missile_Launch, 9, 0.1);
}

void obj_Missile::step()
{
    // LifeSpan starts at 90, so a missile that has hit nothing blows up on its 90th step.
    if (--LifeSpan <= 0) {
        scr_Explode(*this, explosion_size);
        return;
    }
    if (has_lost_target()) {
        find_new_target();
    } else if (has_reached(*TargetID, fuse_reach)) {
        strike(*TargetID);
    } else {
        home_on(*TargetID);
    }
    leave_trail();
}

// A rocket already in its death spiral counts as lost although it still exists, so missiles do not
// spend themselves on a wreck. The cast gives null for an empty handle.
bool obj_Missile::has_lost_target() const
{
    const auto* rocket = dynamic_cast<const obj_Rocket_Fire*>(TargetID.get());
    return !TargetID || (rocket != nullptr && rocket->Death_Spiral);
}

// Searches around the missile, not its launcher. A new target is steered for from the next step
// on; with none in reach the missile goes without an explosion.
void obj_Missile::find_new_target()
{
    TargetID = SAM_Missile
                   ? find_rocket_or_aircraft(game(), Player_Side, position(), sam_guidance.search_radius)
                   : find_aircraft(game(), Player_Side, position(), fighter_guidance.search_radius);
    if (!TargetID) {
        destroy();
    }
}

void obj_Missile::home_on(const Combatant& target)
{
    const Guidance& guidance = SAM_Missile ? sam_guidance : fighter_guidance;
    const double goal = bearing(position(), target.position());
    set_direction(scr_Image_Angle_Rotator(goal, direction(), guidance.turn_rate));
    image_angle = direction() - 90;

    // The difference is not wrapped at 360 and the speed has no limit: the campaign is balanced on both.
    const bool lined_up = std::abs(goal - direction()) < lined_up_degrees;
    // Speed builds up only while the missile is lined up, and one step out of line loses it all: a
    // fighter's missile at 3 reaches 8 after ten good steps, then falls straight back to 3.
    speed = lined_up ? speed + guidance.acceleration : guidance.turning_speed;
}

void obj_Missile::strike(Combatant& target)
{
    Random& random = game().random;
    // The target's own class picks the damage figures. One that is neither Air nor Surface loses
    // no HP, but the explosion and sound still come.
    if (target.Type == Target_Class::Air) {
        target.HP -=
            scr_Damage(random, Missile_Air_Minimum_Damage, Missile_Air_Damage, Missile_Air_Crit_Chance);
    } else if (target.Type == Target_Class::Surface) {
        target.HP -= scr_Damage(random, Missile_Surface_Minimum_Damage, Missile_Surface_Damage,
                                Missile_Surface_Crit_Chance);
    }
    scr_Explode(*this, explosion_size);
    game().scr_RSound(snd_Blast, 15, 0.4, 0.5);
}

void obj_Missile::leave_trail()
{
    Particle_System& smoke = game().battle().Smoke_Trails;
    smoke.burst(part_Fire, position());
    if (SAM_Missile) {
        for (int puff = 1; puff <= sam_puffs; ++puff) {
            const double share = static_cast<double>(puff) / sam_puffs;
            // Five puffs fill the gap however fast the missile flies: after a move from 0 to 20
            // they lie at 4, 8, 12, 16 and 20.
            smoke.burst(part_Sm_Smoke_Puff_1, scr_Weighted_Average(position(), Last, share));
        }
    }
    Last = position();
}

void obj_Missile::draw(Canvas& canvas)
{
    draw_flame(canvas, position(), 0.4, 0.5);
    draw_image(canvas);
}

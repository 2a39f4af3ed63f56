/*
 * Lets a bomb fall to its target and deals the damage there. The constructor sets the size and
 * books the damage, step() follows the target as it moves and shrinks the picture, and strike()
 * deals the hit and sets off the blast. Fire_Bomb and MOAB are read again at each step and at the
 * strike, so they may be set during the fall.
 */
#include "units/weapons/bomb.hpp"

#include "assets.hpp"
#include "battlefield/board.hpp"
#include "core/data/balance.hpp"
#include "units/effects/blasts.hpp"
#include "units/effects/explosions.hpp"
#include "units/effects/flashes.hpp"
#include "units/ships/ship.hpp"

namespace {

constexpr double fall_speed = 2;
constexpr double start_size = 0.75;
constexpr double shrink = 0.0025;
constexpr double smallest_size = 0.001;
constexpr double explosion_size = 0.8;
constexpr double kick = 2;

constexpr double special_damage = Bomb_Surface_Minimum_Damage + Bomb_Surface_Damage;
constexpr double plain_damage = special_damage / 2;

constexpr double moab_area_factor = 1.5;

} // namespace

obj_Bomb::obj_Bomb(Side side, Combatant& target) : obj_Projectiles(side, &target)
{
    shown_sprite = &spr_Bomb;
    image_scale = start_size;
    target.Incoming_Bomb_Damage += plain_damage;
}

void obj_Bomb::on_create()
{
    head_for(TargetID->position(), 0);
    spin = game().effects_random.choose({-1, 1});
}

void obj_Bomb::step()
{
    // The target may be destroyed during the fall; the bomb then goes without a blast.
    if (!TargetID) {
        destroy();
        return;
    }
    if (MOAB) {
        shown_sprite = &spr_MOAB;
    } else if (Fire_Bomb) {
        shown_sprite = &spr_Firebomb;
    }
    move_toward(TargetID->position(), fall_speed);
    image_angle += spin;
    if (image_scale.x > smallest_size) {
        // One number sets both axes. From 0.75, 100 steps bring the size to 0.5, and the test
        // above stops the shrinking near zero, after about 300.
        image_scale = image_scale.x - shrink;
    }
    if (has_reached(*TargetID, fall_speed)) {
        strike(*TargetID);
    }
}

void obj_Bomb::strike(Combatant& target)
{
    const bool special = Fire_Bomb || MOAB;
    const double damage = special ? special_damage : plain_damage;
    target.Incoming_Bomb_Damage -= damage;
    if (target.Type == Target_Class::Surface) {
        // The same amount serves as minimum and maximum: an ordinary hit takes one to two times
        // that amount, a critical one up to three.
        target.HP -= scr_Damage(game().random, damage, damage, Bomb_Crit_Chance);
    }
    target.wobble.scr_Object_Shake_Shake(kick, game().random.integer(0, 359));

    scr_Explode(*this, explosion_size);
    flash_under(bomb_hit_flash);
    if (special) {
        special_blast(target.position(), damage);
    } else {
        game().scr_RSound(snd_Blast, 20, 0.5);
    }
}

void obj_Bomb::special_blast(Point center, double damage) const
{
    game().scr_RSound(snd_Heavy_Blast, 20, 0.3);
    if (Fire_Bomb) {
        burn_ships_within(firebomb_radius, damage);
        game().create<obj_Firebomb_Explosion>(center);
    } else {
        burn_ships_within(moab_radius, moab_area_factor * damage);
        game().create<obj_MOAB_Explosion>(center);
    }
}

// Fire takes no sides, and reaches a submerged submarine too.
void obj_Bomb::burn_ships_within(double radius, double damage) const
{
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        // The distance is measured from the bomb, and a struck ship counts too, so it loses this
        // on top of the direct hit.
        if (distance(position(), ship.position()) <= radius) {
            ship.HP -= damage;
        }
    }
}

/*
 * Carries unguided shots from muzzle to impact, plus the helicopter's shell, which follows a
 * marker instead. An Aimed_Shot settles its fate on the first call of fly: take_aim rolls hit or
 * miss and fixes a Destination, and the shot then flies straight there however the target moves.
 * The amount of damage is rolled only on arrival, in strike. The kinds differ in their Ballistics
 * and in the launch, trail and strike functions that fly and on_create call.
 */
#include "units/weapons/shells.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/particle_types.hpp"
#include "core/data/balance.hpp"
#include "core/rooms.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/effects/explosions.hpp"
#include "units/effects/flashes.hpp"
#include "units/target_markers.hpp"

namespace {

constexpr double shell_speed = 7;
constexpr double shell_size = 0.15;
constexpr double shell_growth = 0.01;
constexpr double shell_explosion = 0.2;
constexpr double helicopter_damage = 10;

// How hard a hull is rocked.
constexpr double recoil_kick = 1;
constexpr double shell_kick = 1.5;
constexpr double heavy_kick = 4;

} // namespace

// Any aimed shot.

Aimed_Shot::Aimed_Shot(const Shot& shot, const Ballistics& ballistics)
    : obj_Projectiles(shot.side, shot.target), terms(shot.terms), ballistics(ballistics),
      Owners_Owner(shot.recoiling_hull)
{
    shown_sprite = ballistics.sprite;
    image_scale = ballistics.start_size;
}

void Aimed_Shot::on_create()
{
    if (TargetID) {
        // Speed 0 only points the nose at the target; the real course is set once take_aim has
        // chosen a Destination.
        head_for(TargetID->position(), 0);
    }
    show_launch();
}

void Aimed_Shot::fly()
{
    // A shot whose target is gone vanishes in mid-air, without an explosion. The rest of fly
    // relies on this check when it dereferences TargetID.
    if (!TargetID) {
        destroy();
        return;
    }
    if (First_Step) {
        First_Step = false;
        take_aim(*TargetID);
        recoil();
    }
    change_size();
    // The last stretch is not flown: a shell of speed 7 starting 30 pixels away goes to 23, 16, 9
    // and 2, and the fifth call counts as arrival.
    if (distance(position(), Destination) > ballistics.Move_Speed) {
        head_for(Destination, ballistics.Move_Speed);
        leave_trail();
        return;
    }
    if (Hit) {
        strike(*TargetID);
    }
    // A miss ends here as well, having reached its point beside the target, with no strike.
    destroy();
}

void Aimed_Shot::take_aim(const Combatant& target)
{
    Random& random = game().random;
    Type = class_of(target);
    // Type has to be set before this roll. Whatever is not Air, None included, is rolled with the
    // surface accuracy.
    Hit = roll_hit(random, Type == Target_Class::Air ? terms.Air_Accuracy : terms.Surface_Accuracy);
    Destination = Hit ? scr_Randomize_Target_Hit(random, target) : scr_Randomize_Target_Miss(random, target);
    Target_Distance = distance(position(), Destination);
}

// It seems to climb, and to come down again on a surface target.
void Aimed_Shot::change_size()
{
    if (Type == Target_Class::None) {
        return;
    }
    // A deck gun's shell aimed 140 pixels away grows from 0.15 to about 0.26 by half way and is
    // back to about 0.17 on arrival. Against aircraft it grows all the way, and a Type of None
    // keeps its size.
    const bool falling =
        Type == Target_Class::Surface && distance(position(), Destination) < Target_Distance / 2;
    const double change = falling ? -ballistics.growth : ballistics.growth;
    image_scale = {image_scale.x + change, image_scale.y + change};
}

void Aimed_Shot::recoil() const
{
    // Only shots made by heavy_shot_at name a hull; it may also have been sunk since the launch.
    if (Owners_Owner) {
        Owners_Owner->wobble.scr_Object_Shake_Shake(recoil_kick, Owners_Owner->direction() - 90);
    }
}

void Aimed_Shot::leave_trail() const
{
    trail_smoke(*ballistics.trail);
}

void Aimed_Shot::throw_sparks() const
{
    // The nose is found from the current scale, so the sparks stay at the tip as the picture grows
    // and shrinks.
    const Point nose = moved(position(), direction(), shown_sprite->height * image_scale.y / 2);
    game().battle().Sparkles.burst(Spark3, nose, 3);
}

void Aimed_Shot::strike_aircraft(Combatant& target)
{
    target.HP -= scr_Damage(game().random, terms.Air_Minimum_Damage, terms.Air_Damage, terms.Crit_Chance);
    scr_Explode(*this, shell_explosion);
}

void Aimed_Shot::damage_surface(Combatant& target, double kick) const
{
    target.HP -=
        scr_Damage(game().random, terms.Surface_Minimum_Damage, terms.Surface_Damage, terms.Crit_Chance);
    // The kick is turned a quarter from the shot's course, so it depends on where the shot came
    // from.
    target.wobble.scr_Object_Shake_Shake(kick, direction() + 90);
}

// The two sounds are for the surface case only; an aircraft gets snd_Hit whatever is passed.
// Anything that is not Air takes the surface path.
void Aimed_Shot::heavy_strike(Combatant& target, const Sound& first_sound, const Sound& second_sound)
{
    if (Type == Target_Class::Air) {
        strike_aircraft(target);
        game().play_if_sound_on(snd_Hit);
        return;
    }
    damage_surface(target, heavy_kick);
    make_explosion(game(), position(), 0.5);
    game().scr_RSound(first_sound, 10, 0.3);
    scr_Explode(*this, 0.3);
    game().play_if_sound_on(second_sound);
    flash_under(heavy_hit_flash);
}

// The deck gun's shell.

obj_Gunshot::obj_Gunshot(const Shot& shot)
    : Aimed_Shot(shot, {.sprite = &spr_Shell,
                        .start_size = shell_size,
                        .growth = shell_growth,
                        .Move_Speed = shell_speed,
                        .trail = &part_Sm_Smoke_Puff_1})
{
}

void obj_Gunshot::show_launch()
{
    flash_over(gun_muzzle_flash);
    game().scr_RSound(snd_Gun_Shot, 10, 0.1);
}

// Deck guns do no harm in the battle that teaches fighters: the helicopters are the fighters' to bring down.
Target_Class obj_Gunshot::class_of(const Combatant& target) const
{
    // With None the shell still flies and may roll a hit, but strike has no branch for it, so it
    // neither harms nor explodes.
    return game().in_room(rm_lvl_1_2) ? Target_Class::None : target.Type;
}

void obj_Gunshot::strike(Combatant& target)
{
    if (Type == Target_Class::Air) {
        strike_aircraft(target);
        game().scr_RSound(snd_Light_Hit, 9, 0.15);
    } else if (Type == Target_Class::Surface) {
        damage_surface(target, shell_kick);
        scr_Explode(*this, shell_explosion);
        game().play_if_sound_on(snd_Hit);
        flash_under(gun_hit_flash);
    }
}

// The artillery's shell.

obj_Distance_Gunshot::obj_Distance_Gunshot(const Shot& shot)
    : Aimed_Shot(shot, {.sprite = &spr_Artillery_Shell,
                        .start_size = 0.2,
                        .growth = 0.02,
                        .Move_Speed = 5,
                        .trail = &part_Med_Smoke_Puff_1})
{
}

void obj_Distance_Gunshot::show_launch()
{
    flash_over(heavy_muzzle_flash);
    game().scr_RSound(snd_Cannon_Shot, 15, 0.1);
}

void obj_Distance_Gunshot::strike(Combatant& target)
{
    heavy_strike(target, snd_Hit, snd_Hit);
}

void obj_Distance_Gunshot::leave_trail() const
{
    Aimed_Shot::leave_trail();
    throw_sparks();
}

// The anti-aircraft gun's shell.

obj_AA_Gunshot::obj_AA_Gunshot(const Shot& shot)
    : Aimed_Shot(shot, {.sprite = &spr_Flak_Shell,
                        .start_size = 0.35,
                        .growth = shell_growth,
                        .Move_Speed = 15,
                        .trail = &part_Sm_Smoke_Puff_1})
{
}

void obj_AA_Gunshot::show_launch()
{
    flash_over(flak_muzzle_flash);
    game().scr_RSound(snd_Flak_Shot, 9, 0.1);
}

// A hit on anything but an aircraft does nothing here, and fly then removes the shell.
void obj_AA_Gunshot::strike(Combatant& target)
{
    if (Type == Target_Class::Air) {
        strike_aircraft(target);
        game().scr_RSound(snd_Light_Hit, 5, 0.2, 0.5);
    }
}

// The submarine's torpedo.

obj_Torpedo::obj_Torpedo(const Shot& shot)
    : Aimed_Shot(shot, {.sprite = &spr_Torpedo,
                        .start_size = {0.2, 0.1},
                        .growth = 0,
                        .Move_Speed = 2,
                        .trail = &part_Med_Smoke_Puff_1})
{
    // Replaces the projectile depth set by the base constructor, so the torpedo runs below the
    // surface. Its growth of 0 keeps it from seeming to climb as the shells do.
    depth = g_Depth_Sub_Surface;
    image_opacity = 0.5;
}

void obj_Torpedo::show_launch()
{
    flash_over(heavy_muzzle_flash);
    game().scr_RSound(snd_Torpedo_Launch, 15, 0.1);
}

void obj_Torpedo::strike(Combatant& target)
{
    heavy_strike(target, snd_Hit, snd_Explosion);
}

void obj_Torpedo::leave_trail() const
{
    Aimed_Shot::leave_trail();
    game().battle().Ripples.burst(Ripple, position());
}

// The helicopter's shell.

obj_Heli_Gunshot::obj_Heli_Gunshot() : obj_Projectiles(Side::Player2, nullptr)
{
    shown_sprite = &spr_Shell;
    image_scale = shell_size;
}

void obj_Heli_Gunshot::on_create()
{
    if (const auto* marker = game().first<obj_Player_Surface_Target>()) {
        head_for(marker->position(), 0);
    }
    flash_over(gun_muzzle_flash);
    game().scr_RSound(snd_Gun_Shot, 10, 0.1);
}

void obj_Heli_Gunshot::step()
{
    // The marker is looked up again on each step, so the shell follows it if it moves and
    // disappears if it goes.
    const auto* marker = game().first<obj_Player_Surface_Target>();
    if (marker == nullptr) {
        destroy();
        return;
    }
    image_scale = image_scale.x - shell_growth;
    if (distance(position(), marker->position()) > shell_speed) {
        head_for(marker->position(), shell_speed);
        trail_smoke(part_Sm_Smoke_Puff_1);
        return;
    }
    obj_Carriers* const carrier = carrier_of(game(), Side::Player1);
    // This shell can never sink the carrier: 12 HP drops to 2, but at 10 or less nothing is taken
    // off. The explosion comes either way.
    if (carrier != nullptr && carrier->HP > helicopter_damage) {
        carrier->HP -= helicopter_damage;
    }
    scr_Explode(*this, shell_explosion);
}

/*
 * Creates explosions that play one animation and then remove themselves.
 */
#include "units/effects/explosions.hpp"

#include "assets.hpp"
#include "core/data/balance.hpp"

obj_Explosion::obj_Explosion(const Sprite& animation, double size, double explosion_depth)
{
    shown_sprite = &animation;
    animation_speed = 1;
    image_scale = size;
    depth = explosion_depth;
}

// The random turn keeps explosions with the same animation from looking alike.
void obj_Explosion::on_create()
{
    image_angle = game().effects_random.integer(0, 359);
}

const Sprite& random_explosion_animation(Game& game)
{
    return *game.effects_random.choose(
        {&spr_Explosion_1, &spr_Explosion_2, &spr_Explosion_3, &spr_Explosion_4, &spr_Explosion_5});
}

obj_Explosion& make_explosion(Game& game, Point at, double size)
{
    return game.create<obj_Explosion>(at, random_explosion_animation(game), size, g_Depth_Projectile);
}

// The test for existence keeps an instance hit twice in one step from leaving two explosions. Its
// position is read after destroy(), so the object has to outlast that call.
void scr_Explode(Game_Object& instance, double size)
{
    if (instance.exists()) {
        instance.destroy();
        make_explosion(instance.game(), instance.position(), size);
    }
}

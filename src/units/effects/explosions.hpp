#pragma once

#include "core/game.hpp"

/// Plays one of the five explosion animations once, turned at random.
class obj_Explosion : public obj_Particles {
public:
    obj_Explosion(const Sprite& animation, double size, double explosion_depth);

private:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

const Sprite& random_explosion_animation(Game& game);

/// An explosion at the depth of the projectiles.
obj_Explosion& make_explosion(Game& game, Point at, double size);

/// Replaces the instance with an explosion. Nothing happens if it is gone already.
void scr_Explode(Game_Object& instance, double size);

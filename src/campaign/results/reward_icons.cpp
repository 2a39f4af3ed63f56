/*
 * Picks the sprite and scale that stand for a reward and draws them in the caller's color and
 * alpha.
 */
#include "campaign/results/reward_icons.hpp"

#include "assets.hpp"

Reward_Icon scr_Which_Icon(Reward_Kind kind)
{
    switch (kind) {
    case Reward_Kind::Oil: return {spr_Oil_Icon, 0.5};
    case Reward_Kind::Scrap: return {spr_Scrap_Icon, 0.7};
    case Reward_Kind::EXP: return {spr_EXP_Icon, 0.25};
    case Reward_Kind::Science: return {spr_Science_Icon, 0.25};
    // Leaves the switch for the power-up icon below, which also serves a value outside the enum.
    case Reward_Kind::Weapon: break;
    }
    return {spr_Powerup_Icon, 0.8};
}

void draw_reward_icon(Canvas& canvas, Reward_Kind kind, Point at, const Paint& paint)
{
    const Reward_Icon icon = scr_Which_Icon(kind);
    canvas.draw_sprite(icon.sprite, at, {.scale = icon.scale, .color = paint.color, .alpha = paint.alpha});
}

#pragma once

#include "core/data/campaign_tables.hpp"
#include "platform/canvas.hpp"

/// A reward's icon, with the scale at which it stands beside a line of text.
struct Reward_Icon {
    const Sprite& sprite;
    double scale;
};

Reward_Icon scr_Which_Icon(Reward_Kind kind);

void draw_reward_icon(Canvas& canvas, Reward_Kind kind, Point at, const Paint& paint);

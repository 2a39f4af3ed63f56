#pragma once

#include "core/game_info.hpp"
#include "platform/sprite.hpp"

/// A reward's icon, with the scale at which it stands beside a line of text.
struct Reward_Icon {
    const Sprite& sprite;
    double scale;
};

Reward_Icon scr_Which_Icon(Reward_Kind kind);

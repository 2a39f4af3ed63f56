#pragma once

#include "core/kinds.hpp"

#include <optional>

struct Sprite;

/// The story message with which a level announces itself on the chart.
struct Level_Message {
    int number;
    int delay; ///< Steps from the level's opening.
};

/// The base that stands in for the enemy carrier.
struct Enemy_Base {
    const Sprite* sprite = nullptr;
    double angle = 0;
    double scale = 1;
};

std::optional<Level_Message> level_message(Level_Kind level);
Enemy_Base enemy_base(Level_Kind level);

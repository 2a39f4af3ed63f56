#pragma once

#include "core/game.hpp"

/// The results screen of one battle.
class obj_Match_Ender : public obj_Battle {
public:
    explicit obj_Match_Ender(Side winner) : Winner(winner) {}

    const Side Winner;
    /// Fixed at creation, so that a mission stays one after the commit has completed its level.
    bool Miss_True = true;
};

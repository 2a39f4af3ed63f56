#pragma once

#include "core/game.hpp"

/// The unseen cursor of the chart. The marker that it covers is the current level.
class obj_Levels_Player : public Game_Object {
private:
    void on_create() override;
    void on_hold() override;
};

/// What the chart's view follows. It glides to the current level.
class obj_Level_Camera_Focus : public Game_Object {
private:
    void on_create() override;
    void step() override;
};

#pragma once

#include "core/game.hpp"

class Battle_Unit;

/// Mends a ship a little every step, in any phase, until it is whole or the time is up.
class obj_Repair_Wrench : public obj_Battle {
public:
    explicit obj_Repair_Wrench(Battle_Unit& ship);

    Handle<Battle_Unit> Target;

private:
    void on_create() override;
    void step() override;

    int My_Life = 200;
    int Blinky = 0;
};

#pragma once

#include "core/game.hpp"

/// A "+N" token. It bursts out, then homes in on its side's carrier and adds half its value to the ready
/// points.
class obj_Reclaim_Ready : public obj_Battle {
public:
    obj_Reclaim_Ready(Side side, int value) : Target(side), Value(value) {}

    const Side Target;
    const int Value;

private:
    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void home_in();

    double Size = 0.5;
    double Suction_Power = 4;
};

#pragma once

#include "units/aircraft/flying_unit.hpp"

/// An enemy raider that creeps up on the player's carrier and shells it, whatever the phase.
class obj_Helicopter : public Flying_Unit {
public:
    /// `route` is 1, 2 or 3.
    explicit obj_Helicopter(int route);

private:
    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void take_off();
    void shell_carrier();

    int My_Path;
    double Heli_Rotation = 0;
    bool Target_Aquired = false;
    bool Can_ShootZ = true;
};

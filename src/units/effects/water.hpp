#pragma once

#include "core/game.hpp"

/// Gives the current room its drifting sea, in background layers 3 to 7. It needs no controller.
void lay_sea(World& world);

/// Makes the sea of the current room breathe and glitter, and brings out its detail under the zoom.
class o_WaterController_360Angle : public Game_Object {
public:
    o_WaterController_360Angle() { persistent = true; }

private:
    void on_create() override;
    void on_alarm(int index) override;
    void end_step() override;

    void cross_fade();
    void fade_detail();

    double t = 5; ///< The phase of the swell, in radians.
    bool Switch = false;
    double Alpha_5 = 0;
    double Alpha_6 = 0.2;
    double Alpha_7 = 0;
};

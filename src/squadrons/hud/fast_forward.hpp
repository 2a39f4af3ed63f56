#pragma once

#include "core/game.hpp"

/// One press speeds up the rest of the live phase.
class obj_FF_Button : public obj_Battle {
public:
    obj_FF_Button();

    bool Pressed = false;
    bool Kill_Self = false; ///< It fades out and goes.

private:
    void on_press_inside() override { Pressed = true; }
    void step() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_gui(Canvas& canvas) override;
};

#pragma once

#include "core/game.hpp"

/// The banner that announces ramming speed. It hands over to the camera.
class obj_Sudden_Death : public obj_Battle {
private:
    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    int Fade_Out = 0;
    double Draw_Fade = 1;
};

/// Closes in on the two carriers as they steam at each other.
class obj_Sudden_Death_Cameraman : public obj_Battle {
private:
    void step() override;
    void frame_carriers(double player_y, double enemy_y);

    double zoom = 1;
    bool Adjust_Camera = true;
    int Last_Turn_Carrier_y_Quad = 0;
    int Flash = 20; ///< Steps for which it holds the full view once the battle is decided.
};

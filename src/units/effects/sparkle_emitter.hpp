#pragma once

#include "core/game.hpp"

/// The green starburst on a reward that is being counted. Its owner shrinks and removes it.
class obj_Sparkley_Emitter : public obj_Particles {
public:
    explicit obj_Sparkley_Emitter(double emitter_depth) { depth = emitter_depth; }

    double Pulse_Multiplyer = 1; ///< A factor on its size.

private:
    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    double Pulse = 0;
    bool Pulsate = true; ///< Whether the pulse is rising.
    double Pulse_Angle1 = 0;
    double Pulse_Angle2 = 0;
};

#pragma once

#include "core/game.hpp"
#include "platform/canvas.hpp"

/// Darkens what the player's units have never seen, and greys what they do not see now.
class objFogOfWar : public obj_Battle {
public:
    objFogOfWar();

private:
    void step() override { ++age; }
    void draw(Canvas& canvas) override;
    void cut_out_sight(Canvas& canvas, Surface& surface) const;

    Surface surfFogOfWar;
    Surface surfFogOfWarShadow;
    int age = 0;
};

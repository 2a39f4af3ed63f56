#pragma once

#include "core/game.hpp"

/// How a flash swells and fades.
struct Flash_Shape {
    int Lifespan;
    double Size;
    double Alpha;
    double Middle_Point; ///< The share of its life spent growing. Neither 0 nor 1.
    double Max_Size_Alpha;
    double Final_Shrink_Size;
    double Final_Grow_Size;
};

/// A white glow at a muzzle or a point of impact.
class obj_Flash : public obj_Particles {
public:
    obj_Flash(const Flash_Shape& shape, double flash_depth);

private:
    void step() override;

    Flash_Shape shape;
    int Life = 0;
};

/// Whitens the whole screen, fading over the last ten of its steps.
class obj_Flash_Bang : public Game_Object {
public:
    explicit obj_Flash_Bang(int steps = 20);

    int Flash; ///< Steps left.

private:
    void step() override;
    void draw_gui(Canvas& canvas) override;
};

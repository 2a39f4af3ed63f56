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

// clang-format off
inline constexpr Flash_Shape gun_muzzle_flash{
    .Lifespan = 3, .Size = 0.6, .Alpha = 0.8, .Middle_Point = 2,
    .Max_Size_Alpha = 0.4, .Final_Shrink_Size = 0.5, .Final_Grow_Size = 1};
inline constexpr Flash_Shape heavy_muzzle_flash{
    .Lifespan = 3, .Size = 1, .Alpha = 0.8, .Middle_Point = 2,
    .Max_Size_Alpha = 0.8, .Final_Shrink_Size = 0.5, .Final_Grow_Size = 1};
inline constexpr Flash_Shape flak_muzzle_flash{
    .Lifespan = 3, .Size = 0.5, .Alpha = 0.8, .Middle_Point = 2,
    .Max_Size_Alpha = 0.3, .Final_Shrink_Size = 0.3, .Final_Grow_Size = 1};
inline constexpr Flash_Shape gun_hit_flash{
    .Lifespan = 2, .Size = 0.3, .Alpha = 0.2, .Middle_Point = 0.1,
    .Max_Size_Alpha = 0.5, .Final_Shrink_Size = 0.3, .Final_Grow_Size = 0.5};
inline constexpr Flash_Shape heavy_hit_flash{
    .Lifespan = 6, .Size = 1, .Alpha = 0, .Middle_Point = 0.5,
    .Max_Size_Alpha = 0.6, .Final_Shrink_Size = 0.5, .Final_Grow_Size = 2};
inline constexpr Flash_Shape bomb_hit_flash{
    .Lifespan = 2, .Size = 0.7, .Alpha = 0.8, .Middle_Point = 0.5,
    .Max_Size_Alpha = 0.5, .Final_Shrink_Size = 0.3, .Final_Grow_Size = 1};
// clang-format on

/// A white glow at a muzzle or a point of impact.
class obj_Flash : public obj_Particles {
public:
    obj_Flash(const Flash_Shape& shape, double flash_depth);

private:
    void step() override;

    Flash_Shape curve;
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

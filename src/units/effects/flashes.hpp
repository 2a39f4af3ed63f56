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

namespace flashes {

// clang-format off
//                                       life  size  alpha  middle  max alpha  shrink  grow
inline constexpr Flash_Shape gun_muzzle   {3,   0.6,  0.8,   2,      0.4,       0.5,    1};
inline constexpr Flash_Shape heavy_muzzle {3,   1,    0.8,   2,      0.8,       0.5,    1};
inline constexpr Flash_Shape flak_muzzle  {3,   0.5,  0.8,   2,      0.3,       0.3,    1};
inline constexpr Flash_Shape gun_hit      {2,   0.3,  0.2,   0.1,    0.5,       0.3,    0.5};
inline constexpr Flash_Shape heavy_hit    {6,   1,    0,     0.5,    0.6,       0.5,    2};
inline constexpr Flash_Shape bomb_hit     {2,   0.7,  0.8,   0.5,    0.5,       0.3,    1};
// clang-format on

} // namespace flashes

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

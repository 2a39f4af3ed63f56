/*
 * Draws two kinds of flash: a small glow on the board that swells and may shrink again, and a
 * whitening of the whole screen. Each counts its own steps and destroys itself at the end.
 */
#include "units/effects/flashes.hpp"

#include "assets.hpp"
#include "core/screen.hpp"
#include "platform/canvas.hpp"

#include <cmath>

namespace {

constexpr double Flash_Factor = 0.1;
constexpr double flash_bang_depth = -100;

} // namespace

obj_Flash::obj_Flash(const Flash_Shape& shape, double flash_depth) : curve(shape)
{
    shown_sprite = &spr_Flash;
    depth = flash_depth;
    image_scale = shape.Size;
    image_opacity = shape.Alpha;
}

void obj_Flash::step()
{
    // For heavy_hit_flash this gives 3 steps of growth from 1 to 2, then 3 of shrinking by 0.5
    // each, down to 0.5. A Middle_Point of 2, as the muzzle flashes have, puts the turn beyond the
    // end of life, so those only grow.
    const double growing_steps = curve.Lifespan * curve.Middle_Point;
    const double shrinking_steps = curve.Lifespan - growing_steps;
    const double alpha_range = curve.Max_Size_Alpha - curve.Alpha;
    if (Life < growing_steps) {
        image_scale = image_scale.x + std::abs((curve.Final_Grow_Size - curve.Size) / growing_steps);
        image_opacity += std::abs(alpha_range / growing_steps);
    } else {
        image_scale =
            image_scale.x - std::abs((curve.Final_Grow_Size - curve.Final_Shrink_Size) / shrinking_steps);
        image_opacity -= std::abs(alpha_range / shrinking_steps);
    }
    if (++Life >= curve.Lifespan) {
        destroy();
    }
}

obj_Flash_Bang::obj_Flash_Bang(int steps) : Flash(steps)
{
    depth = flash_bang_depth;
}

void obj_Flash_Bang::step()
{
    if (--Flash <= 0) {
        destroy();
    }
}

void obj_Flash_Bang::draw_gui(Canvas& canvas)
{
    // With 5 steps left the white has an opacity of 0.5. With 10 or more left the product is at
    // least 1, which is full white.
    canvas.fill_rectangle(whole_screen, {.color = colors::white, .alpha = Flash * Flash_Factor});
}

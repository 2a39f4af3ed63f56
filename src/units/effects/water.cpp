/*
 * Lays five drifting background layers from one table and then animates them. The controller reads
 * the same table at the end of each step, so its rows are the resting state to which the swell is
 * added. Opacity goes its own way: layers 3 and 4 keep the alpha they were laid with, while the
 * controller overwrites that of 5, 6 and 7 from its own fields.
 */
#include "units/effects/water.hpp"

#include "assets.hpp"
#include "squadrons/zoom_camera.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Sea_Layer {
    // Index into the world's backgrounds. The fades address 5, 6 and 7 by number, so a renumbered
    // row has to be changed there too.
    std::size_t background;
    const Sprite* sprite;
    double alpha;
    Point speed;
    double scale;
    double breath; ///< How much of the swell goes into its scale.
};

// clang-format off
constexpr std::array<Sea_Layer, 5> sea_layers{{
    {.background = 3, .sprite = &spr_Sea_A,      .alpha = 0.15, .speed = {0.311, 0.311},   .scale = 1.6,  .breath = 0.05},
    {.background = 4, .sprite = &spr_Sea_A,      .alpha = 0.15, .speed = {0.179, 0.179},   .scale = 1.8,  .breath = 0.02},
    {.background = 5, .sprite = &spr_Sea_B,      .alpha = 0.2,  .speed = {0.401, 0.549},   .scale = 2.1,  .breath = 0.013},
    {.background = 6, .sprite = &spr_Sea_B,      .alpha = 0.12, .speed = {0.551, 0.549},   .scale = 1.8,  .breath = 0.02},
    {.background = 7, .sprite = &spr_Sea_Detail, .alpha = 0,    .speed = {0.1102, 0.1098}, .scale = 0.36, .breath = 0.02},
}};
// clang-format on

constexpr std::size_t detail_background = 7;
constexpr int farthest_offset = 1024;
constexpr double swell_degrees_a_step = 0.3;
constexpr double amplitude = 1.499;

constexpr int switch_alarm = 0;
constexpr int Frequency_Min = 100;
constexpr int Frequency_Max = 150;
constexpr double Surface_Alpha_Maximum = 0.2;
constexpr double Alpha_Step = 0.005;

constexpr double fullest_detail = 0.7;
// A full fade of the detail takes 90 steps.
constexpr double detail_step = fullest_detail / 90;

// The clamp lets callers fade on every step without asking whether the end has been reached.
double faded(double alpha, bool rising, double step, double maximum)
{
    return std::clamp(alpha + (rising ? step : -step), 0.0, maximum);
}

} // namespace

void lay_sea(World& world)
{
    const auto random_offset = [&world]() -> double {
        return world.effects_random.integer(0, farthest_offset);
    };
    for (const Sea_Layer& layer : sea_layers) {
        world.backgrounds[layer.background] = {.sprite = layer.sprite,
                                               .offset = {random_offset(), random_offset()},
                                               .speed = layer.speed,
                                               .scale = layer.scale,
                                               .alpha = layer.alpha};
    }
}

void o_WaterController_360Angle::on_create()
{
    game().reseed();
    lay_sea(game());
    // The first wait is longer: 200 to 250, against the 100 to 150 that each later alarm sets.
    alarm[switch_alarm] = Frequency_Min + game().effects_random.integer(Frequency_Min, Frequency_Max);
}

void o_WaterController_360Angle::on_alarm(int /*index*/)
{
    Switch = !Switch;
    alarm[switch_alarm] = game().effects_random.integer(Frequency_Min, Frequency_Max);
}

void o_WaterController_360Angle::end_step()
{
    // At 0.3 degrees a step, one swell lasts 1200 steps.
    t += to_radians(swell_degrees_a_step);
    // The cosine runs slightly slower, so width and height slip out of step and the motion does
    // not repeat with each swell. Each part stays within 0.7495, which takes layer 3 from 1.6 to
    // between about 1.563 and 1.637.
    const Point swell = Point{std::sin(t), std::cos(0.99 * t)} * (amplitude / 2);
    for (const Sea_Layer& layer : sea_layers) {
        Background_Layer& background = game().backgrounds[layer.background];
        background.speed = layer.speed;
        background.scale = {layer.scale + swell.x * layer.breath, layer.scale + swell.y * layer.breath};
    }
    fade_detail();
    cross_fade();
}

void o_WaterController_360Angle::fade_detail()
{
    const auto* camera = game().first<obj_Zoomer_Camera>();
    // Without a camera this is false, so the detail fades out instead of staying at its last
    // value.
    const bool zoomed_in =
        game().phase() == Battle_Phase::Squadron && camera != nullptr && camera->Zoom < 1 && camera->Zoom_In;
    Alpha_7 = faded(Alpha_7, zoomed_in, detail_step, fullest_detail);
    game().backgrounds[detail_background].alpha = Alpha_7;
}

void o_WaterController_360Angle::cross_fade()
{
    // The two fades run in opposite directions at the same rate. Starting from 0 and 0.2, they
    // keep a total of 0.2, and one exchange takes 40 steps.
    Alpha_5 = faded(Alpha_5, Switch, Alpha_Step, Surface_Alpha_Maximum);
    Alpha_6 = faded(Alpha_6, !Switch, Alpha_Step, Surface_Alpha_Maximum);
    game().backgrounds[5].alpha = Alpha_5;
    game().backgrounds[6].alpha = Alpha_6;
}

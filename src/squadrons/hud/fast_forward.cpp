/*
 * Runs the fast-forward button of a battle. A press latches Pressed, and each step of the live
 * phase turns it into the game's frame rate; leaving that phase clears it, so the next live phase
 * starts at normal speed. The button removes itself once it has faded out or the battle screen is
 * left.
 */
#include "squadrons/hud/fast_forward.hpp"

#include "assets.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/data/balance.hpp"

#include <algorithm>

namespace {

constexpr int fast_frame_rate = 60;
constexpr double fade_in_step = 0.1;
constexpr double fade_out_step = 0.15;

} // namespace

obj_FF_Button::obj_FF_Button()
{
    shown_sprite = &spr_Fast_Forward;
    on_gui_layer = true;
    image_opacity = 0;
}

void obj_FF_Button::step()
{
    const bool in_battle = game().mode() == Screen_Mode::Battle;
    const bool live = game().phase() == Battle_Phase::Live;
    Pressed = Pressed && live;
    // The end of the battle, and the results after it, keep a pace of their own.
    if (in_battle && live && !game().any<obj_Battle_End_Cameraman>() && !game().any<obj_Match_Ender>()) {
        game().frame_rate = Pressed ? fast_frame_rate : Battle_FPS;
    }
    // The fade-in keeps running under Kill_Self, so the opacity goes from 1 to 0.85 in the first
    // step and then loses a net 0.05 a step.
    image_opacity = std::min(1.0, image_opacity + fade_in_step) - (Kill_Self ? fade_out_step : 0);
    if (!in_battle || image_opacity <= 0) {
        destroy();
    }
}

void obj_FF_Button::draw_gui(Canvas& canvas)
{
    image_frame = Pressed ? 1 : 0;
    draw_image(canvas);
}

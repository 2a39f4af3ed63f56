/*
 * A press only sets Pressed; scr_Weapon_Button then runs the effect once per call until it reports
 * the power-up as used up, and empties the slot. Button_Mode is moved on by the effects and read
 * here for the frame, icon and caption. Active is renewed by scr_Weapon_Button and can be
 * withdrawn by step, so a button hidden by the results stays hidden until that call comes again.
 */
#include "squadrons/power_ups/power_up_button.hpp"

#include "assets.hpp"
#include "core/data/power_ups.hpp"
#include "core/data/texts.hpp"
#include "core/screen.hpp"
#include "core/ui/style.hpp"
#include "core/ui/tutorial_popup.hpp"

namespace {

constexpr double button_depth = -2;
constexpr int blink_phase = 15;
constexpr double Icon_x_Offset = UI_x(0.16);

constexpr int idle_frame = 0;
constexpr int armed_frame = 1;
constexpr int empty_frame = 2;

} // namespace

// The slot is held by reference: it must outlive the button, and emptying it here empties it for
// its owner too. A negative inward also mirrors the sprite.
Power_Up_Button::Power_Up_Button(std::optional<Power_Up>& slot, double inward)
    : My_WP(slot), x_Direction_Multiplier(inward)
{
    shown_sprite = &spr_Powerup_Button;
    image_scale = {inward, 1};
    on_gui_layer = true;
    depth = button_depth;
}

void Power_Up_Button::scr_Weapon_Button(double bar_alpha)
{
    Draw_Alpha = bar_alpha;
    Active = game().phase() == Battle_Phase::Live;
    if (My_WP && Pressed && Weapon_Script(*My_WP)) {
        My_WP.reset();
        Button_Mode = POWERUP_IDLE;
    }
    // Comes after the effect, which may empty the slot or drop the press itself. It also clears a
    // press on an empty slot.
    Pressed = Pressed && My_WP;
}

void Power_Up_Button::on_press_inside()
{
    if (Active && !game().paused() && game().phase() == Battle_Phase::Live) {
        Pressed = true;
    }
}

void Power_Up_Button::step()
{
    Blink_Count = (Blink_Count + 1) % (2 * blink_phase);
    // The results take the bar away, and the buttons go with it.
    Active = Active && game().mode() == Screen_Mode::Battle;
    if (Active && My_WP && scr_Popup_Qualify(game(), HINT_POWER_UPS)) {
        scr_Tutorial_Popup(game(), HINT_POWER_UPS, {(x + UI_x(0.5)) / 2, y}, UI_y(0.5));
    }
}

void Power_Up_Button::draw_gui(Canvas& canvas)
{
    if (!Active) {
        return;
    }
    // Blink_Count runs from 0 to 29, so an engaged button is lit for counts 0 to 14 and dark for
    // 15 to 29. An empty slot overrides both with its own frame.
    const bool lit =
        Button_Mode == POWERUP_ARMED || (Button_Mode == POWERUP_ENGAGED && Blink_Count < blink_phase);
    const int frame = lit ? armed_frame : idle_frame;
    canvas.draw_sprite(spr_Powerup_Button, position(),
                       {.frame = My_WP ? frame : empty_frame, .scale = image_scale, .alpha = Draw_Alpha});
    if (!My_WP) {
        return;
    }
    const Sprite& icon = *power_up_info(*My_WP).Weapon_Sprite;
    // Measures towards the middle of the screen: a share of 0.3 adds to x on the left button and
    // subtracts from it on the right one.
    const auto inward = [this](double share) {
        return Point{x + x_Direction_Multiplier * share * Icon_x_Offset, y};
    };
    if (Button_Mode == POWERUP_IDLE) {
        canvas.draw_sprite(icon, inward(1), {.scale = 0.5, .alpha = Draw_Alpha});
        return;
    }
    canvas.draw_sprite(icon, inward(0.3),
                       {.frame = Button_Mode == POWERUP_ARMED ? 1 : 0, .scale = 0.3, .alpha = Draw_Alpha});
    canvas.draw_text(caption(), inward(1.25),
                     centered({.font = Normal20,
                               .alpha = Draw_Alpha,
                               .scale = 0.75,
                               .wrap_width = 0.6 * spr_Powerup_Button.width,
                               .line_spacing = 42}));
}

// Only a special bomb stays engaged for long enough to be seen so.
const char* Power_Up_Button::caption() const
{
    if (Button_Mode == POWERUP_ENGAGED) {
        return texts::bomber_target_marked;
    }
    if (My_WP == WEAPON_SHIP_REPAIR) {
        return texts::choose_ship;
    }
    // The afterburner is used up in its first run without leaving idle, so it needs no caption of
    // its own.
    return My_WP == WEAPON_DECOY_FLARES ? texts::decoys_armed : texts::choose_target;
}

void obj_Wp1_Button::on_press_inside()
{
    // The base handler may refuse the press. Comparing before and after gives the sound to an
    // accepted press, and not to further taps while it is pending.
    const bool was_pressed = Pressed;
    Power_Up_Button::on_press_inside();
    if (Pressed && !was_pressed) {
        game().scr_RSound(snd_Button, 9, 0.1);
    }
}

/*
 * Rings over a battle until the player accepts the call, then types out the caller's letter until
 * it is dismissed. Message_State carries the control: wait_for_answer moves it to opening,
 * wait_for_ok to closing, and draw_message picks the picture by it. Each button is made on the
 * first pass of its waiting stage and destroyed by the stage that follows, so an empty handle
 * means that the button has yet to be made.
 */
#include "campaign/messages/battle_message.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/ui/buttons.hpp"

namespace {

constexpr int ring_alarm = 0;
constexpr int Ring_Timer = 120;
constexpr int ring_priority = 99;
constexpr int hub_timeout = 10;

constexpr double veil_alpha = 0.6;
constexpr double pulse_speed = 0.02;
constexpr double faintest_pulse = 0.3;

// The call.
constexpr Point title_at{x_GUI_Half, 200};
constexpr Point plate_at{x_GUI_Half, 430};
constexpr Point caller_portrait_at{175, 430};
constexpr Point caller_name_at{510, 400};
constexpr Point accept_at{x_GUI_Half, y_GUI_Half};

// The letter.
constexpr Point name_at{x_GUI_Half, 90};
constexpr Point portrait_at{x_GUI_Half, 298};
constexpr Point box_at{x_GUI_Half, 800};
constexpr Point text_at{55, 500};
constexpr double text_width = 640;
constexpr Point ok_at{75, 1240};

} // namespace

void Battle_Message::on_create()
{
    obj_Incoming_Message::on_create();
    ring();
}

void Battle_Message::on_alarm(int /*index*/)
{
    ring();
}

void Battle_Message::ring()
{
    Ring = game().audio().play(snd_Ring, {.priority = ring_priority});
    // Each ring sets the alarm for the next one, so the call repeats every 120 steps until
    // wait_for_answer turns the alarm off.
    alarm[ring_alarm] = Ring_Timer;
}

obj_Generic_Button& Battle_Message::make_button(const Sprite& sprite, Point at, double scale,
                                                const Sound& sound)
{
    auto& button = game().create<obj_Generic_Button>(at, sprite, scale);
    adopt(button);
    button.answers_message = true;
    button.Press_Sound = &sound;
    return button;
}

void Battle_Message::wait_for_answer()
{
    // Runs again and again while the call waits, so the handle guards against a second button.
    if (!Answer_Button_ID) {
        obj_Generic_Button& accept = make_button(spr_Blank_Button, accept_at, 1.4, snd_Button);
        accept.Write_Message = "Accept";
        accept.Override_Color = colors::green;
        Answer_Button_ID = &accept;
    }
    Answer_Button_ID->Draw_Alpha = Fade_In;
    if (Answer_Button_ID->Pressed) {
        // Both are needed: stopping the voice ends the ring now playing, and clearing the alarm
        // prevents the next one.
        game().audio().stop(Ring);
        alarm[ring_alarm] = alarm_off;
        Message_State = MESSAGE_OPENING;
    }
}

void Battle_Message::open()
{
    Answer_Button_ID.destroy();
}

void Battle_Message::wait_for_ok()
{
    if (!OK_Button_ID) {
        OK_Button_ID = &make_button(spr_OK_Button, ok_at, 1, snd_OK);
    }
    if (OK_Button_ID->Pressed) {
        Message_State = MESSAGE_CLOSING;
    }
}

void Battle_Message::close()
{
    OK_Button_ID.destroy();
    fade_out(hub_timeout);
}

void Battle_Message::draw_message(Canvas& canvas)
{
    canvas.draw_sprite(spr_Radar_Backdrop, {x_GUI_Left, y_GUI_Top},
                       {.scale = 1.5, .alpha = veil_alpha * Fade_In});
    canvas.fill_rectangle(whole_screen, {colors::black, veil_alpha * Fade_In});
    // While the message opens or closes neither page is drawn, only the backdrop and the veil.
    if (Message_State == MESSAGE_ANNOUNCED) {
        draw_call(canvas);
    } else if (Message_State == MESSAGE_READING) {
        draw_letter(canvas);
    }
}

void Battle_Message::draw_call(Canvas& canvas)
{
    // The title brightens by 0.02 a draw from 0.3 until it is past 1, then drops straight back to
    // 0.3, a cycle of about 36 draws. The pulse advances here and not in a step, which is why this
    // method cannot be const as draw_letter is.
    Message_Fade = Message_Fade > 1 ? faintest_pulse : Message_Fade + pulse_speed;
    canvas.draw_sprite(spr_Message_Banner, title_at, {.alpha = Fade_In});
    canvas.draw_text(
        texts::incoming_message, title_at,
        centered(
            {.font = Normal30, .color = colors::green, .alpha = Message_Fade * Fade_In, .fit_width = 520}));

    canvas.draw_sprite(spr_Call_Plate, plate_at, {.alpha = Fade_In});
    canvas.draw_sprite(*Message_TouXiang, caller_portrait_at, {.scale = 1.2, .alpha = Fade_In});
    canvas.draw_text(Message_Author, caller_name_at,
                     centered({.font = Normal30, .color = UI_Whitish, .alpha = Fade_In, .fit_width = 350}));
}

void Battle_Message::draw_letter(Canvas& canvas) const
{
    canvas.draw_sprite(spr_Message_Banner, name_at, {.alpha = Fade_In2});
    canvas.draw_text(Message_Author, name_at,
                     centered({.font = Normal30, .color = UI_Whitish, .alpha = Fade_In2}));
    canvas.draw_sprite(*Message_TouXiang, portrait_at, {.scale = 1.4, .alpha = Fade_In2});
    canvas.draw_sprite(spr_Message_Box, box_at, {.alpha = Fade_In2});
    canvas.draw_text(typed_text(), text_at,
                     {.font = AR20, .color = UI_Whitish, .alpha = Fade_In2, .wrap_width = text_width});
}

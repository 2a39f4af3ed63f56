/*
 * Shows a message on Mission Control's card, from the touch that opens it through the letter to an
 * optional prize page. Message_State leads from announced to opening, and from reading either
 * straight to closing or by way of the prize. The letter and the prize page share one Continue
 * button, which continue_pressed makes when it is first asked and close fades away. The prize is
 * handed over on leaving the letter, before its page is shown.
 */
#include "campaign/messages/hub_message.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "hub/mission_control/mission_control.hpp"
#include "units/effects/flashes.hpp"

namespace {

constexpr int hub_timeout = 30;
constexpr int dimmed_steps = 15;

constexpr Point title_at{x_GUI_Half, 698};
constexpr Point text_at{40, 778};
constexpr double text_width = 670;
constexpr Font letter_font{31};
constexpr Point continue_at{x_GUI_Half, 1262};
constexpr Size continue_size{GUI_x(0.8), GUI_y(0.075)};

constexpr Point prize_at{x_GUI_Half, 880};
constexpr Point count_at{x_GUI_Half + 120, 880};
constexpr Point description_at{x_GUI_Half, 1050};
constexpr Point note_at{x_GUI_Half, 1155};
constexpr double node_scale = 2;
constexpr double prize_width = 140;

} // namespace

void Hub_Message::on_hold()
{
    // Without the check on the state, a finger held on an open message would send it back to
    // opening.
    if (is_on_air() && Message_State == MESSAGE_ANNOUNCED) {
        Message_State = MESSAGE_OPENING;
    }
}

void Hub_Message::open()
{
    if (auto* hub = game().first<obj_MC_UI>()) {
        hub->hide_buttons();
    }
}

bool Hub_Message::continue_pressed()
{
    // The handle outlives the letter's page, so the prize page finds the same button and makes no
    // second one.
    if (!OK_Button_ID) {
        auto& button =
            game().create<obj_Rectangle_Button>(continue_at, texts::continue_message, continue_size);
        adopt(button);
        button.Text_Color = colors::black;
        OK_Button_ID = &button;
    }
    if (!OK_Button_ID->take_press()) {
        return false;
    }
    game().play_if_sound_on(snd_OK);
    return true;
}

void Hub_Message::wait_for_ok()
{
    if (!continue_pressed()) {
        return;
    }
    if (Message_Prize) {
        // The state changes in the same pass as the gift, so the prize is given once, however long
        // its page stays open.
        hand_over(*Message_Prize);
        Message_State = MESSAGE_PRIZE;
    } else {
        Message_State = MESSAGE_CLOSING;
    }
}

void Hub_Message::hand_over(Power_Up prize)
{
    game().create<obj_Flash_Bang>({});
    game().play_if_sound_on(snd_Prize);
    // The Scrap Rebuilder has been at work from the start.
    if (prize != WEAPON_SCRAP_REBUILDER) {
        game().player1().scr_Add_Weapon(prize);
    }
}

void Hub_Message::show_prize()
{
    if (continue_pressed()) {
        Message_State = MESSAGE_CLOSING;
    }
    // The button was made by continue_pressed above, so the handle is filled here. It stays locked
    // while the timer reads 1 to 15 and opens at 16, which keeps a hasty second tap from skipping
    // the prize.
    ++Button_Timer;
    OK_Button_ID->Draw_Alpha = 1;
    OK_Button_ID->Locked = Button_Timer <= dimmed_steps;
}

void Hub_Message::close()
{
    if (OK_Button_ID) {
        OK_Button_ID->Fade_Away_And_Disappear = true;
    }
    fade_out(hub_timeout);
}

void Hub_Message::draw_message(Canvas& canvas)
{
    if (Message_State == MESSAGE_READING) {
        draw_letter(canvas);
    } else if (Message_State == MESSAGE_PRIZE && Message_Prize) {
        draw_prize(canvas, *Message_Prize);
    }
}

void Hub_Message::draw_letter(Canvas& canvas) const
{
    canvas.draw_text(Message_Author, title_at, centered({.font = AR30, .alpha = Fade_In2}));
    canvas.draw_text(typed_text(), text_at,
                     {.font = letter_font, .color = UI_Whitish, .alpha = Fade_In2, .wrap_width = text_width});
}

void Hub_Message::draw_prize(Canvas& canvas, Power_Up prize) const
{
    const Power_Up_Info& info = power_up_info(prize);
    canvas.draw_text(info.Weapon_Name, title_at, centered({.font = AR30}));

    // The timer that unlocks the button also turns the rays, by half a unit of angle a step.
    canvas.draw_sprite(spr_Prize_Rays, prize_at, {.scale = 0.9, .angle = 0.5 * Button_Timer});
    canvas.draw_sprite(spr_AR_Node, prize_at, {.scale = node_scale});
    // Brings any weapon's sprite to a width of 140: one 70 wide is doubled, one 280 wide is
    // halved.
    canvas.draw_sprite(*info.Weapon_Sprite, prize_at, {.scale = prize_width / info.Weapon_Sprite->width});
    canvas.draw_text("+ 1", count_at, {.font = Normal30, .vertical_align = Vertical_Align::Middle});

    canvas.draw_text(info.Weapon_Description, description_at,
                     centered({.font = Normal12, .color = UI_Whitish, .wrap_width = text_width}));
    if (prize != WEAPON_SCRAP_FACTORY) {
        canvas.draw_text(texts::power_up_also_from_replays, note_at,
                         centered({.font = AR12, .color = UI_WhitishBlue, .wrap_width = text_width}));
    }
}

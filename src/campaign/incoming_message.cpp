/*
 * Carries a story message from its delivery to its end. scr_New_Message creates the form that fits
 * the screen, and step then goes by Message_State, calling the derived class's hook for each
 * stage. Only the first message in the game is on air, so later ones stand still until it is
 * destroyed. The shared work is done here: fading, typing the text, and lowering the song at the
 * start and raising it again at the end.
 */
#include "campaign/incoming_message.hpp"

#include "campaign/messages/battle_message.hpp"
#include "campaign/messages/hub_message.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/ui/buttons.hpp"
#include "hub/mission_control/mission_control.hpp"

#include <algorithm>

namespace {

constexpr double message_depth = -80;
constexpr double fade_speed = 0.1;
constexpr double text_fade_speed = 0.02;
constexpr double button_fade_speed = 0.05;
constexpr std::size_t characters_a_step = 2;

constexpr double lowered_song_gain = 0.5;
constexpr double song_lowering_milliseconds = 1000;
constexpr double song_raising_milliseconds = 15;

} // namespace

obj_Incoming_Message* scr_New_Message(Game& game, int number)
{
    // Marks the message as sent before it exists, so a second call for the same number creates
    // nothing.
    if (std::exchange(game.info().Message_Sent.at(number), true)) {
        return nullptr;
    }
    const Message_Record record = story_message(number, game.info().Difficulty);
    if (game.mode() == Screen_Mode::Mission_Control || game.mode() == Screen_Mode::Arms_Race) {
        return &game.create<Hub_Message>({}, record);
    }
    return &game.create<Battle_Message>({}, record);
}

bool scr_Incoming_Message_Selected(const Game& game)
{
    const auto* message = game.first<obj_Incoming_Message>();
    return message != nullptr && message->has_the_screen();
}

void obj_Incoming_Message::on_create()
{
    depth = message_depth;
    const obj_Game_Controller& controller = game().controller();
    // Remembered so that fade_out raises the song only if it was lowered here.
    Crank_Song_At_Close =
        !controller.Tutorial_Music_On && game().audio().is_playing(controller.g_Current_Song);
    if (Crank_Song_At_Close) {
        game().audio().fade(controller.g_Current_Song, lowered_song_gain, song_lowering_milliseconds);
    }
}

bool obj_Incoming_Message::is_on_air() const
{
    return game().mode() != Screen_Mode::Arms_Race && game().first<obj_Incoming_Message>() == this;
}

void obj_Incoming_Message::step()
{
    if (!is_on_air()) {
        return;
    }
    switch (Message_State) {
    case MESSAGE_ANNOUNCED:
        Fade_In = std::min(Fade_In + fade_speed, 1.0);
        wait_for_answer();
        break;
    case MESSAGE_OPENING:
        open();
        // The only change of stage that step makes itself, so open() runs once; the other changes
        // are left to the derived classes.
        Message_State = MESSAGE_READING;
        break;
    case MESSAGE_READING:
        type_on();
        wait_for_ok();
        break;
    case MESSAGE_PRIZE: show_prize(); break;
    case MESSAGE_CLOSING: close(); break;
    }
}

void obj_Incoming_Message::draw_gui(Canvas& canvas)
{
    if (is_on_air()) {
        draw_message(canvas);
    }
}

void obj_Incoming_Message::type_on()
{
    Fade_In2 = std::min(Fade_In2 + text_fade_speed, 1.0);
    if (characters < Message_Content.size()) {
        // May pass the end of the text: 7 characters give 2, 4, 6, 8, and substr in typed_text
        // cuts the 8 back to 7.
        characters += characters_a_step;
    } else if (OK_Button_ID) {
        OK_Button_ID->Draw_Alpha = std::min(OK_Button_ID->Draw_Alpha + button_fade_speed, 1.0);
    }
}

void obj_Incoming_Message::adopt(Button& button) const
{
    button.GUI_Draw = true;
    button.depth = depth - 1;
}

void obj_Incoming_Message::fade_out(int hub_timeout)
{
    // From full opacity this takes about ten steps, and nothing below runs until then.
    Fade_In -= fade_speed;
    if (Fade_In > 0) {
        return;
    }
    if (auto* hub = game().first<obj_MC_UI>()) {
        hub->show_buttons();
        hub->start_timeout(hub_timeout);
    }
    if (Crank_Song_At_Close) {
        game().audio().fade(game().controller().g_Current_Song, 1, song_raising_milliseconds);
    }
    OK_Button_ID.destroy();
    destroy();
}

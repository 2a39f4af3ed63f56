#pragma once

#include "core/data/messages.hpp"
#include "core/game.hpp"

class Button;

/// In the order in which a message goes through them.
enum Message_Stage : std::uint8_t {
    MESSAGE_ANNOUNCED,
    MESSAGE_OPENING,
    MESSAGE_READING,
    MESSAGE_PRIZE,
    MESSAGE_CLOSING,
};

/// A call of the story: it announces itself, types its text out and fades away.
class obj_Incoming_Message : public Game_Object, public Message_Record {
public:
    Message_Stage Message_State = MESSAGE_ANNOUNCED;
    double Fade_In = 0.05;

    Handle<Button> Answer_Button_ID; ///< Only a call in battle has one; in the hub any touch answers.
    Handle<Button> OK_Button_ID;

    /// Whether it keeps presses from everything else.
    virtual bool has_the_screen() const = 0;

protected:
    explicit obj_Incoming_Message(const Message_Record& record) : Message_Record(record) {}

    void on_create() override;

    // One step of each stage.
    virtual void wait_for_answer() {}
    virtual void open() = 0;
    virtual void wait_for_ok() = 0;
    virtual void show_prize() {}
    virtual void close() = 0;

    virtual void draw_message(Canvas& canvas) = 0;

    std::string_view typed_text() const { return Message_Content.substr(0, characters); }

    /// False while it stands still unseen: in the Arms Race, or behind an earlier message.
    bool is_on_air() const;

    /// Puts one of its buttons in front of it.
    void adopt(Button& button) const;

    /// One step of closing. At the end the hub takes no leave for `hub_timeout` steps.
    void fade_out(int hub_timeout);

    double Fade_In2 = 0.05; ///< The opacity of the text.

private:
    void step() final;
    void draw_gui(Canvas& canvas) final;

    void type_on();

    std::size_t characters = 0;
    bool Crank_Song_At_Close = false;
};

/// Delivers a message, in the style that suits the current screen. Null if it was delivered before.
obj_Incoming_Message* scr_New_Message(Game& game, int number);

/// Whether a message has the screen. One that is only waiting on the map has not.
bool scr_Incoming_Message_Selected(const Game& game);

#pragma once

#include "campaign/incoming_message.hpp"

class obj_Generic_Button;

/// A message that rings over the board until it is accepted. The battle goes on behind it.
class Battle_Message : public obj_Incoming_Message {
public:
    explicit Battle_Message(const Message_Record& record) : obj_Incoming_Message(record) {}

    bool has_the_screen() const override { return true; }

private:
    void on_create() override;
    void on_alarm(int index) override;

    void wait_for_answer() override;
    void open() override;
    void wait_for_ok() override;
    void close() override;
    void draw_message(Canvas& canvas) override;

    void ring();
    obj_Generic_Button& make_button(const Sprite& sprite, Point at, double scale, const Sound& sound);
    void draw_call(Canvas& canvas);
    void draw_letter(Canvas& canvas) const;

    Voice Ring = Voice::None;
    double Message_Fade = 0.3; ///< The pulse of the title.
};

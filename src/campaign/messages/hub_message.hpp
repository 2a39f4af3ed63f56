#pragma once

#include "campaign/incoming_message.hpp"

/// A message on Mission Control's card, which may bring a gift. Mission Control announces it and shows the
/// portrait.
class Hub_Message : public obj_Incoming_Message {
public:
    /// One that arrives as the player leaves for the Arms Race is still there on the way back.
    explicit Hub_Message(const Message_Record& record) : obj_Incoming_Message(record) { persistent = true; }

    bool has_the_screen() const override { return Message_State != MESSAGE_ANNOUNCED; }

private:
    void on_hold() override;

    void open() override;
    void wait_for_ok() override;
    void show_prize() override;
    void close() override;
    void draw_message(Canvas& canvas) override;

    bool continue_pressed();
    void hand_over(Power_Up prize);
    void draw_letter(Canvas& canvas) const;
    void draw_prize(Canvas& canvas, Power_Up prize) const;

    int Button_Timer = 0; ///< Steps spent on the prize page.
};

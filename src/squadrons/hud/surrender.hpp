#pragma once

#include "core/game.hpp"

class obj_Generic_Button;

/// The X in the corner, which offers surrender in the live phase. A replay opens with its other dialog, the
/// briefing. The battle goes on behind both.
class obj_Battle_End_Button : public obj_Battle {
public:
    enum class Surrender_State : std::uint8_t { Hidden, Offered, Dialog };

    obj_Battle_End_Button();

    Surrender_State State = Surrender_State::Hidden;
    bool Simulator_Press = false; ///< The briefing is due, or open.
    bool Kill_Self = false;
    Handle<obj_Generic_Button> OK_Button_ID;
    Handle<obj_Generic_Button> Cancel_Button_ID;

    /// A briefing that was not answered opens again.
    void close_dialog();

private:
    void on_create() override;
    void on_press_inside() override;
    void step() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_gui(Canvas& canvas) override;

    void open_dialog();
    obj_Generic_Button& add_answer(const char* caption, Point right_end, double scale);
    void take_answer();
    void surrender();
    void draw_dialog(Canvas& canvas) const;
};

#pragma once

#include "core/game.hpp"

#include <array>

/// The bar of the tactical phase: whose turn it is, the moves left to each side, and END TURN on two taps.
/// It also draws the threat marks.
class obj_Tactical_GUI : public obj_Battle {
public:
    obj_Tactical_GUI();

    bool Confirm = false; ///< It has been tapped once, and asks.
    bool Pressed = false; ///< In the step of the second tap.

private:
    using Turn_Icon_Alphas = std::array<double, 6>;

    enum Button_Frame : std::uint8_t { players_turn, turn_just_ended, enemys_turn };

    void on_press_inside() override;
    void step() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_gui(Canvas& canvas) override;

    void draw_bar(Canvas& canvas) const;
    void draw_threat_marks(Canvas& canvas) const;

    double Alpha = 0;
    Button_Frame frame = players_turn;
    Turn_Icon_Alphas Player_Turn_Icon_Alpha{};
    Turn_Icon_Alphas Enemy_Turn_Icon_Alpha{};
};

#pragma once

#include "core/game.hpp"

#include <optional>

class obj_Bomb;
class Target_Proxy;

enum Power_Up_Mode : std::uint8_t { POWERUP_IDLE, POWERUP_ARMED, POWERUP_ENGAGED };

/// One of the two power-up slots of a mission. A press arms its power-up, which cannot be called off.
class Power_Up_Button : public obj_Battle {
public:
    Power_Up_Mode Button_Mode = POWERUP_IDLE; ///< Back at idle while pressed, it asks for its choice anew.
    bool Pressed = false;                     ///< Until the power-up is used up, or its target is lost.
    bool Active = false;

    /// The player's slot: empty once the power-up is used up.
    std::optional<Power_Up>& My_WP;

    /// On the GUI layer.
    Rect press_area() const { return bounding_box(); }

    /// The live bar runs this every step, in every phase, until the battle is decided.
    void scr_Weapon_Button(double bar_alpha);

protected:
    /// `inward` is 1 for the button at the left edge of the screen and -1 for the one at the right.
    Power_Up_Button(std::optional<Power_Up>& slot, double inward);

    void on_press_inside() override;

private:
    void step() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_gui(Canvas& canvas) override;

    // The effects. Each says whether its power-up is used up.
    bool Weapon_Script(Power_Up power_up);
    bool scr_wp_Repair();
    bool scr_wp_Afterburner();
    bool scr_wp_Flare();
    bool scr_wp_Firebomb();
    bool scr_wp_MOAB();
    bool convert_bombs(bool obj_Bomb::*special_kind);

    void highlight_ships(std::optional<Side> side) const;
    const char* caption() const;

    double x_Direction_Multiplier;
    double Draw_Alpha = 0;
    int Blink_Count = 0;
    Handle<Target_Proxy> Bomb_Target;
};

class obj_Wp1_Button : public Power_Up_Button {
public:
    explicit obj_Wp1_Button(std::optional<Power_Up>& slot) : Power_Up_Button(slot, 1) {}

private:
    void on_press_inside() override;
};

class obj_Wp2_Button : public Power_Up_Button {
public:
    explicit obj_Wp2_Button(std::optional<Power_Up>& slot) : Power_Up_Button(slot, -1) {}
};

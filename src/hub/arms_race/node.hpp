#pragma once

#include "core/screen.hpp"
#include "hub/arms_race/arms_race.hpp"

#include <string_view>
#include <vector>

class obj_Rectangle_Button;

enum Node_State : std::uint8_t {
    UNAVAILABLE, ///< Beyond the player's rank, or a power-up that is out of stock.
    AVAILABLE,   ///< Allowed, but there is no science to research it with.
    CAN_BUY,
    GOT_IT,
};

/// One node of the tech tree. A press opens its popup, which says what it is and what can be done with it.
class obj_AR_Node : public obj_Mission_Control {
public:
    bool Pressed = false;                      ///< Its popup is open.
    Handle<obj_Rectangle_Button> OK_Button_ID; ///< The popup's RETURN.

    virtual Node_State state() const = 0;

protected:
    struct Subject {
        std::string_view Name;
        std::string_view Description;
        const Sprite* Icon;
        double Icon_Scale;
    };

    obj_AR_Node(obj_Arms_Race& screen, const Subject& subject);

    /// Each step while the game is not paused.
    virtual void run() = 0;
    virtual void create_popup_buttons() = 0;
    virtual void draw_node(Canvas& canvas) const = 0;
    virtual void draw_popup_details(Canvas& canvas) const = 0;

    /// A button that lasts as long as the popup. It is invisible until it is given an alpha.
    obj_Rectangle_Button& add_popup_button(Point at);

    void draw_plate(Canvas& canvas, bool highlighted, double alpha, Color color = colors::white) const;
    void draw_icon(Canvas& canvas, double alpha, Color color = colors::white) const;
    static void draw_right_button(Canvas& canvas, std::string_view caption, Color color);

    Handle<obj_Arms_Race> screen;
    bool Blink_On = false;

private:
    void on_press_inside() final;
    void step() final;
    void draw(Canvas& canvas) final;

    void drop_presses();
    void close_popup();
    void draw_popup(Canvas& canvas) const;

    Subject subject;
    std::vector<Handle<obj_Rectangle_Button>> popup_buttons;
    int Blink_Counter = 0;
};

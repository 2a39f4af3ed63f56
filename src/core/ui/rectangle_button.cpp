/*
 * Runs a captioned button that can blink as a call to action and can ask for a second tap before
 * it counts as pressed. Creation starts two alarms: one allows presses after a short wait, the
 * other toggles the blink and sets itself again. on_press records the outcome in Pressed and
 * Confirming, and the drawing methods read these flags, with Locked, to choose colours and
 * caption.
 */
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/plate.hpp"

#include <array>

namespace {

constexpr int blink_alarm = 0;
constexpr int arming_alarm = 1;
constexpr int blink_steps = 30;
constexpr int arming_steps = 15;

// A finger may miss the plate by this much.
constexpr double left_margin = UI_x(0.03);
constexpr double right_margin = UI_x(0.05);
constexpr double vertical_margin = UI_y(0.05);

constexpr double locked_alpha = 0.8;
constexpr double caption_padding = 10;
constexpr std::array glow_alphas{1.0, 0.8, 0.5, 0.3, 0.1};

} // namespace

// Used for the touch test in on_press, while drawing uses plate() itself, so the margins can
// change without moving the picture.
Rect obj_Rectangle_Button::press_area() const
{
    const Rect area = plate();
    return {area.left - left_margin, area.top - vertical_margin, area.right + right_margin,
            area.bottom + vertical_margin};
}

void obj_Rectangle_Button::on_create()
{
    alarm[blink_alarm] = blink_steps;
    alarm[arming_alarm] = arming_steps;
}

void obj_Rectangle_Button::on_alarm(int index)
{
    if (index == arming_alarm) {
        Can_Press = true;
    } else {
        blink = !blink;
        alarm[blink_alarm] = blink_steps;
    }
}

void obj_Rectangle_Button::on_press()
{
    // With GUI_Draw set the button takes presses at once; otherwise it waits for the arming alarm.
    if (!(GUI_Draw || Can_Press) || !press_area().contains(finger())) {
        return;
    }
    if (!Confirmation_Required) {
        Pressed = true;
    } else if (!Locked) {
        // The old value of Confirming must be read before it is set. The first tap leaves Pressed
        // false and Confirming true, and the second makes Pressed true; with the lines swapped,
        // one tap would be enough.
        Pressed = Confirming;
        Confirming = true;
    }
}

void obj_Rectangle_Button::draw_button(Canvas& canvas)
{
    if (Confirmation_Required) {
        draw_two_tap(canvas);
    } else {
        draw_single_tap(canvas);
    }
    if (calls_to_action() && blink) {
        draw_glow(canvas);
    }
}

/// A call to action is white with green lettering, except on the win screen.
Color obj_Rectangle_Button::plate_color() const
{
    return calls_to_action() && !game().in_room(rm_Win_Screen) ? colors::white : Background_Color;
}

double obj_Rectangle_Button::plate_alpha() const
{
    return Draw_Alpha * (Locked ? locked_alpha : 1);
}

Text_Style obj_Rectangle_Button::caption_style(Color color) const
{
    // The caption must fit between the paddings: a button 300 wide leaves it 280.
    return centered({.font = My_Font,
                     .color = color,
                     .alpha = Draw_Alpha,
                     .fit_width = size.width - 2 * caption_padding});
}

void obj_Rectangle_Button::draw_single_tap(Canvas& canvas) const
{
    // On a steel plate the rim takes the caption's colour, to stand out from the face and the
    // frame.
    const Color rim = Background_Color == plate_steel ? Text_Color : UI_WhitishBlue;
    // A press swaps the colours: the face takes the caption's and the lettering takes
    // Background_Color.
    draw_plate(canvas, plate(), {Pressed ? Text_Color : plate_color(), plate_alpha()}, rim);

    Color lettering = Pressed ? Background_Color : Text_Color;
    if (calls_to_action() && blink && !game().in_room(rm_Win_Screen)) {
        lettering = colors::green;
    }
    canvas.draw_text(Text, position(), caption_style(lettering));
}

void obj_Rectangle_Button::draw_two_tap(Canvas& canvas) const
{
    const bool asking = Confirming && !Locked;
    // Until the first tap the key is steel with lettering and rim in the plate colour; while
    // asking, that colour fills the face. A locked button does not ask, even if Confirming was set
    // earlier.
    draw_plate(canvas, plate(), {asking ? plate_color() : plate_steel, plate_alpha()}, plate_color());

    Text_Style style = caption_style(asking ? Text_Color : plate_color());
    style.wrap_width = UI_x(0.3);
    style.line_spacing = 50;
    if (Locked) {
        style.alpha = 0.5 * Draw_Alpha;
        canvas.draw_text(Unavailable_Text, position(), style);
    } else {
        canvas.draw_text(asking ? Confirmation_Text : Text, position(), style);
    }
}

void obj_Rectangle_Button::draw_glow(Canvas& canvas) const
{
    // Five outlines, each one unit further in and fainter than the last. With Draw_Alpha at 0.5,
    // the third lies at inset 2 with an alpha of 0.25.
    double inset = 0;
    for (const double alpha : glow_alphas) {
        outline_plate(canvas, plate(), inset, {colors::green, alpha * Draw_Alpha});
        ++inset;
    }
}

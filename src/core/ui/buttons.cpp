/*
 * Holds the drawing and touch plumbing shared by buttons, and the title screen's button. Both draw
 * passes call in, GUI_Draw lets one of them through, and fade_and_draw then either draws the
 * button or, once its fade-out has ended, destroys it.
 */
#include "core/ui/buttons.hpp"

#include "assets.hpp"

void Button::fade_to_full()
{
    if (!Fade_Away_And_Disappear) {
        Draw_Alpha = scr_Fade_Controller(1, Draw_Alpha, Fade_Step, Show);
    }
}

Point Button::tap_point() const
{
    const Point middle = press_area().center();
    return GUI_Draw ? middle : game().room_to_gui(middle);
}

Point Button::finger() const
{
    return GUI_Draw ? game().pointer().gui : game().pointer().room;
}

void Button::draw(Canvas& canvas)
{
    if (!GUI_Draw) {
        fade_and_draw(canvas);
    }
}

void Button::draw_gui(Canvas& canvas)
{
    if (GUI_Draw) {
        fade_and_draw(canvas);
    }
}

void Button::fade_and_draw(Canvas& canvas)
{
    // The flag is tested first, so scr_Fade_Away lowers Draw_Alpha only for a button told to go,
    // one step per draw.
    if (Fade_Away_And_Disappear && scr_Fade_Away()) {
        destroy();
    } else {
        draw_button(canvas);
    }
}

void obj_Main_Menu_Button::on_press()
{
    if (!Locked && press_area().strictly_contains(finger())) {
        Pressed = true;
    }
}

void obj_Main_Menu_Button::draw_button(Canvas& canvas)
{
    canvas.draw_sprite(spr_Title_Button, position(), {.frame = frame_for(Locked), .alpha = Draw_Alpha});
    canvas.draw_text(
        Text, position(),
        centered({.font = AR30, .color = Locked ? colors::grey : colors::green, .alpha = Draw_Alpha}));
}

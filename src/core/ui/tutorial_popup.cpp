/*
 * Lays a hint over the screen, with a panel of text and an animated marker on its target, and
 * holds the game paused meanwhile. scr_Popup_Qualify tells whether a hint may open, but
 * scr_Tutorial_Popup does not ask it, so that is up to the caller. A press does no more than set
 * Kill_Self; step then fades the popup out, destroys it and works out the pause again. The marker
 * is advanced in draw_gui, so its pace follows the draws and not the steps.
 */
#include "core/ui/tutorial_popup.hpp"

#include "assets.hpp"
#include "campaign/incoming_message.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/screen.hpp"
#include "core/ui/plate.hpp"
#include "core/ui/style.hpp"

namespace {

constexpr double popup_depth = -99;
constexpr int closable_alarm = 0;
constexpr int steps_until_closable = 15;
constexpr double fade_speed = 0.15;

constexpr double ring_start_radius = 20;
constexpr double ring_end_radius = 70;
constexpr double ring_speed = 3;
constexpr double dot_radius = 10;
constexpr double crosshair_radius = 30;
constexpr double crosshair_turn_speed = 2;

/// The longer the text, the smaller it is written.
Text_Style style_for(std::string_view text, double alpha)
{
    Text_Style style{
        .font = AR20, .color = colors::green, .alpha = alpha, .align = Align::Center, .line_spacing = 50};
    // Up to 39 bytes of text keep full size, 40 to 64 shrink to 0.8, and longer ones to 0.7. The
    // wrap width grows at the same time, which keeps the number of lines down.
    if (text.size() < 40) {
        style.wrap_width = GUI_x(0.7);
    } else if (text.size() < 65) {
        style.scale = 0.8;
        style.wrap_width = GUI_x(0.8);
    } else {
        style.scale = 0.7;
        style.wrap_width = GUI_x(1);
    }
    return style;
}

} // namespace

bool scr_Popup_Qualify(const Game& game, Hint hint)
{
    return !game.info().Popup_Sent[hint] && !game.paused() && !game.any<obj_Incoming_Message>() &&
           !game.any<obj_Tutorial_Popup>();
}

obj_Tutorial_Popup& scr_Tutorial_Popup(Game& game, Hint hint, Point target, double popup_y)
{
    // From here on scr_Popup_Qualify refuses this hint, even while its popup is still open.
    game.info().Popup_Sent[hint] = true;
    return game.create<obj_Tutorial_Popup>({GUI_x(0.5), popup_y}, hint, target);
}

obj_Tutorial_Popup& point_out(const Game_Object& subject, Hint hint, double popup_y)
{
    Game& game = subject.game();
    // The marker is drawn on the GUI layer, so the room position is converted. This happens once,
    // and the marker does not follow the subject afterwards.
    return scr_Tutorial_Popup(game, hint, game.room_to_gui(subject.position()), popup_y);
}

void obj_Tutorial_Popup::on_create()
{
    depth = popup_depth;
    // Presses in the first 15 steps are ignored, so a tap meant for the game does not close a hint
    // that has just appeared.
    alarm[closable_alarm] = steps_until_closable;
    game().controller().Paused = true;
}

void obj_Tutorial_Popup::on_alarm(int /*index*/)
{
    Can_Close = true;
}

void obj_Tutorial_Popup::on_press()
{
    if (Can_Close) {
        Kill_Self = true;
    }
}

void obj_Tutorial_Popup::step()
{
    if (!Kill_Self) {
        // Seven steps of 0.15 bring the alpha to about 1.05, where it stays, well before the popup
        // can be closed.
        if (My_Draw_Alpha < 1) {
            My_Draw_Alpha += fade_speed;
        }
        return;
    }
    My_Draw_Alpha -= fade_speed;
    // Seven steps down from 1.05 should end at 0, but rounding can leave a tiny remainder, which
    // nearly_equal accepts.
    if (My_Draw_Alpha < 0 || nearly_equal(My_Draw_Alpha, 0)) {
        // Must come before the any<> test below, which relies on a destroyed popup no longer being
        // counted; otherwise this one would keep the game paused.
        destroy();
        // Two delayed hints can open together; the game waits for both.
        game().controller().Paused = game().any<obj_Tutorial_Popup>();
    }
}

void obj_Tutorial_Popup::draw_gui(Canvas& canvas)
{
    canvas.fill_rectangle(whole_screen, {colors::black, 0.5 * My_Draw_Alpha});
    draw_panel(canvas);
    draw_marker(canvas);
    animate_marker();
}

void obj_Tutorial_Popup::draw_panel(Canvas& canvas) const
{
    const double height = spr_Hint_Panel.height;
    const std::string_view text = Popup_Content(hint);
    canvas.draw_sprite(spr_Hint_Panel, position(), {.alpha = 0.9 * My_Draw_Alpha});
    canvas.draw_text(text, {x, y - 0.4 * height}, style_for(text, My_Draw_Alpha));

    // On a panel 400 high the bar's middle lies 110 below the panel's, and the plate is 96 high.
    // The plate is just a picture: on_press tests no area, so a press elsewhere closes the hint
    // too.
    const Point bar{x, y + 0.275 * height};
    const Rect plate = Rect::around(bar, GUI_x(0.2), 0.24 * height);
    draw_plate(canvas, plate, {colors::green, My_Draw_Alpha}, colors::green);
    canvas.draw_text("OK", bar, centered({.font = AR20, .color = colors::black, .alpha = My_Draw_Alpha}));
}

void obj_Tutorial_Popup::draw_marker(Canvas& canvas) const
{
    // Full strength at radius 20, fading towards 0 as the ring nears 70.
    const double ring_alpha = 1 - ring_growth / (ring_end_radius - ring_start_radius);
    canvas.fill_circle(Target, ring_start_radius + ring_growth, {colors::green, ring_alpha});

    const Paint paint{colors::green, My_Draw_Alpha};
    canvas.fill_circle(Target, dot_radius, paint);
    for (const double arm : {0, 90, 180, 270}) {
        canvas.draw_line(moved(Target, x_Angle + arm, crosshair_radius), Target, paint, 3);
    }
}

void obj_Tutorial_Popup::animate_marker()
{
    ring_growth += ring_speed;
    // Growth runs 0, 3 and so on to 48; at 51 the radius would be 71, so it starts again. This
    // keeps ring_alpha in draw_marker from falling below 0.04.
    if (ring_start_radius + ring_growth > ring_end_radius) {
        ring_growth = 0;
    }
    x_Angle = wrap_angle(x_Angle + crosshair_turn_speed);
}

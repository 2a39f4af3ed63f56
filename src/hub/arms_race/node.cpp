/*
 * Gives the nodes of the tech tree their shared behaviour: a press opens a popup, invisible or
 * visible buttons over it are polled in step, and RETURN closes it again. Subclasses add their own
 * buttons, handle them in run and draw the details, while the base paints the common panel.
 * Pressed and the screen's Popup flag are set and cleared together, and the list of popup buttons
 * is filled on opening and emptied on closing.
 */
#include "hub/arms_race/node.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/plate.hpp"

namespace {

constexpr int blink_steps = 16;

constexpr Point popup_anchor{UI_x(0.475), UI_y(0.735)};
constexpr Rect heading_well{62, 314, 688, 458};
// The RETURN button gets no alpha, so what the player sees is the painted left button; this place
// has to stay over it.
constexpr Point return_area_place{UI_x(0.275), UI_y(0.68)};

// The middles of the two painted buttons.
constexpr Point left_caption_place{UI_x(0.275), 866};
constexpr Point right_caption_place{UI_x(0.69), 866};

Text_Style caption_style(Color color)
{
    return centered({.font = AR20, .color = color, .scale = 0.75, .fit_width = 290});
}

} // namespace

obj_AR_Node::obj_AR_Node(obj_Arms_Race& screen, const Subject& subject) : screen(&screen), subject(subject)
{
    depth = tech_node_depth;
    shown_sprite = &spr_AR_Node;
}

void obj_AR_Node::on_press_inside()
{
    if (game().paused() || !screen->takes_presses() || state() == UNAVAILABLE) {
        return;
    }
    Pressed = screen->Popup = true;
    depth = tech_popup_depth;
    game().play_if_sound_on(snd_Beep_Popup);
    // RETURN is made the same way as the subclass's buttons, so one list covers them all when the
    // popup closes.
    OK_Button_ID = &add_popup_button(return_area_place);
    create_popup_buttons();
}

obj_Rectangle_Button& obj_AR_Node::add_popup_button(Point at)
{
    auto& button = game().create<obj_Rectangle_Button>(at);
    button.depth = tech_popup_depth - 1;
    button.My_Font = AR12;
    // Listing the button is what lets close_popup destroy it and drop_presses reset it; one
    // created elsewhere would outlast the popup.
    popup_buttons.emplace_back(&button);
    return button;
}

void obj_AR_Node::step()
{
    if (game().paused()) {
        drop_presses();
    } else {
        // The subclass takes its presses before RETURN is looked at, so run still finds its
        // buttons alive in the step that closes the popup.
        run();
        if (OK_Button_ID && OK_Button_ID->take_press()) {
            close_popup();
        }
    }
    // The blink goes on during a pause. It flips every 16 steps, so a full cycle takes 32.
    if (++Blink_Counter == blink_steps) {
        Blink_Counter = 0;
        Blink_On = !Blink_On;
    }
}

/// The tap that closes a hint must not buy what lies under it.
void obj_AR_Node::drop_presses()
{
    // The handles are used unchecked, because the list holds buttons of the open popup and
    // close_popup empties it.
    for (const Handle<obj_Rectangle_Button>& button : popup_buttons) {
        button->Pressed = false;
    }
}

void obj_AR_Node::close_popup()
{
    Pressed = screen->Popup = false;
    depth = tech_node_depth;
    game().play_if_sound_on(snd_Beep_Confirm);
    // The subclass's own handles are not reset here, so code that uses them outside the popup's
    // opening must test them first.
    for (Handle<obj_Rectangle_Button>& button : popup_buttons) {
        button.destroy();
    }
    popup_buttons.clear();
}

void obj_AR_Node::draw(Canvas& canvas)
{
    draw_node(canvas);
    if (Pressed) {
        draw_popup(canvas);
    }
}

void obj_AR_Node::draw_plate(Canvas& canvas, bool highlighted, double alpha, Color color) const
{
    canvas.draw_sprite(spr_AR_Node, position(),
                       {.frame = highlighted ? 1 : 0, .scale = image_scale, .color = color, .alpha = alpha});
}

void obj_AR_Node::draw_icon(Canvas& canvas, double alpha, Color color) const
{
    canvas.draw_sprite(*subject.Icon, position(),
                       {.scale = subject.Icon_Scale, .color = color, .alpha = alpha});
}

void obj_AR_Node::draw_popup(Canvas& canvas) const
{
    draw_popup_panel(canvas, popup_anchor);
    draw_well(canvas, heading_well);
    canvas.draw_sprite(spr_AR_Popup_Left_Button, popup_anchor);
    canvas.draw_sprite(*subject.Icon, {UI_x(0.23), UI_y(0.31)},
                       {.scale = subject.Icon_Scale * 2, .color = UI_Whitish});
    canvas.draw_text(subject.Name, {UI_x(0.6), UI_y(0.32)}, centered({.font = AR20}));
    canvas.draw_text(
        subject.Description, {UI_x(0.5), UI_y(0.375)},
        {.font = AR12, .color = UI_WhitishBlue, .align = Align::Center, .wrap_width = UI_x(0.8)});
    canvas.draw_text(texts::go_back, left_caption_place, caption_style(UI_Whitish));
    draw_popup_details(canvas);
}

void obj_AR_Node::draw_right_button(Canvas& canvas, std::string_view caption, Color color)
{
    canvas.draw_sprite(spr_AR_Popup_Right_Button, popup_anchor);
    canvas.draw_text(caption, right_caption_place, caption_style(color));
}

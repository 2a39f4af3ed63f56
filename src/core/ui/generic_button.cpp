/*
 * Handles touch and drawing for the picture button. on_press raises Pressed, which the owner takes
 * later, after checking the shape, the lock, the pause and any blocking message; on_release
 * unlocks an offer. draw_button layers the picture, then either the purchase offer or, when
 * unlocked, the overlay with price and stock, and the caption last. Locked and Selling_Mode
 * therefore steer both what is shown and what can be pressed.
 */
#include "assets.hpp"
#include "campaign/incoming_message.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"

namespace {

constexpr int press_sound_priority = 50;
constexpr double question_mark_scale = 2;
constexpr double overlay_gun_scale = 0.65;

// From the middle of the button.
constexpr Point price_offset{-UI_x(0.065), UI_y(0.04)};
constexpr Point stock_offset{UI_x(0.035), UI_y(0.033)};
constexpr Point stock_shadow_offset = stock_offset + Point{3, 2};
constexpr Point buy_offset{0, -UI_y(0.025)};
constexpr Point buy_price_offset{0, UI_y(0.028)};

} // namespace

Rect obj_Generic_Button::press_area() const
{
    if (press_shape == Press_Shape::Sprite_Mask) {
        return sprite_shape().bounding_box();
    }
    // The y scale serves both sides because a mirrored button has a negative x scale: a sprite 100
    // wide at scale -1 by 1 gives 100, not -100.
    return Rect::around(position(), Button_Sprite->width * Image_Scale.y,
                        Button_Sprite->height * Image_Scale.y);
}

void obj_Generic_Button::on_press()
{
    const bool by_mask = press_shape == Press_Shape::Sprite_Mask;
    const bool touched =
        by_mask ? sprite_shape().contains(finger()) : press_area().strictly_contains(finger());
    if (!touched || Locked || game().paused() || is_blocked_by_message()) {
        return;
    }
    Pressed = true;
    // A sound still playing is not started again, so quick presses do not pile up copies.
    // Box-shaped buttons play none here.
    if (by_mask && Press_Sound != nullptr && !game().audio().is_playing(*Press_Sound)) {
        game().play_if_sound_on(*Press_Sound, {.priority = press_sound_priority});
    }
}

void obj_Generic_Button::on_release()
{
    // on_press refuses a locked button, so the lift only unlocks the offer, and a later touch can
    // press it.
    if (Selling_Mode && sprite_shape().contains(finger())) {
        Locked = false;
    }
}

Mask obj_Generic_Button::sprite_shape() const
{
    return Button_Sprite->mask.placed(position(), Image_Scale, 0);
}

bool obj_Generic_Button::is_blocked_by_message() const
{
    // A message that arrives in the Arms Race waits unseen, and must not bar the way back to the map.
    if (answers_message || game().mode() == Screen_Mode::Arms_Race) {
        return false;
    }
    return press_shape == Press_Shape::Sprite_Mask ? game().any<obj_Incoming_Message>()
                                                   : scr_Incoming_Message_Selected(game());
}

void obj_Generic_Button::draw_button(Canvas& canvas)
{
    if (Draw_Button_Sprite) {
        // An Override_Color wins even over the green of an offer.
        const Color tint = Override_Color.value_or(Selling_Mode ? colors::green : colors::white);
        // A locked offer keeps the normal frame, since it can still be touched to unlock it.
        canvas.draw_sprite(*Button_Sprite, position(),
                           {.frame = frame_for(Locked && !Selling_Mode),
                            .scale = Image_Scale,
                            .color = tint,
                            .alpha = Draw_Alpha});
    }
    if (shows_question_mark) {
        canvas.draw_sprite(spr_Question_Mark, position(), {.scale = question_mark_scale});
    }
    if (Selling_Mode) {
        draw_offer(canvas);
    } else if (!Locked) {
        draw_overlay(canvas);
        draw_price_and_stock(canvas);
    }
    draw_caption(canvas);
}

Color obj_Generic_Button::price_color() const
{
    // An empty optional compares less than a number, so a button without a cost gets white, which
    // fits the 0 that draw_offer prints for it.
    return Scrap_Cost <= game().player1().Scrap ? colors::white : colors::grey;
}

void obj_Generic_Button::draw_overlay(Canvas& canvas) const
{
    const Overlay& overlay = Image_Overlay;
    if (overlay.sprite == nullptr) {
        return;
    }
    const Point middle = position() + overlay.offset;
    Sprite_Style style{.scale = overlay.scale, .angle = overlay.rotation, .alpha = Draw_Alpha};
    canvas.draw_sprite(*overlay.sprite, middle, style);
    // A battleship is drawn in two passes, and frame 1 must come second to lie on top.
    if (overlay.sprite == &spr_Battleship) {
        Sprite_Style superstructure = style;
        superstructure.frame = 1;
        canvas.draw_sprite(spr_Battleship, middle, superstructure);
    }

    // Guns shrink with the overlay, and so does their spacing: at scale 0.5 an offset of 20
    // becomes 10, and the gun's own scale is 0.65 times 0.5, or 0.325.
    style.scale = overlay_gun_scale * overlay.scale;
    for (const double offset : overlay.gun_offsets) {
        canvas.draw_sprite(spr_Deck_Gun, moved(middle, overlay.rotation + 90, offset * overlay.scale), style);
    }
}

void obj_Generic_Button::draw_price_and_stock(Canvas& canvas) const
{
    if (Scrap_Cost) {
        canvas.draw_text(
            std::to_string(*Scrap_Cost), position() + price_offset,
            {.font = Normal20, .color = price_color(), .alpha = Draw_Alpha, .align = Align::Center});
    }
    if (Inventory) {
        const std::string stock = std::to_string(*Inventory);
        Text_Style style{.font = Normal12,
                         .color = colors::black,
                         .alpha = Draw_Alpha,
                         .vertical_align = Vertical_Align::Middle};
        // The black copy goes first, 3 right and 2 down, so the white one covers it.
        canvas.draw_text(stock, position() + stock_shadow_offset, style);
        style.color = colors::white;
        canvas.draw_text(stock, position() + stock_offset, style);
    }
}

void obj_Generic_Button::draw_offer(Canvas& canvas) const
{
    const Text_Style style =
        centered({.font = Normal30, .color = price_color(), .alpha = Draw_Alpha, .scale = 0.6});
    canvas.draw_text("BUY", position() + buy_offset, style);
    canvas.draw_text(std::to_string(Scrap_Cost.value_or(0)), position() + buy_price_offset, style);
}

void obj_Generic_Button::draw_caption(Canvas& canvas) const
{
    if (Write_Message.empty()) {
        return;
    }
    canvas.draw_text(Write_Message, position(),
                     centered({.font = Write_ARText ? AR20 : Normal20,
                               .color = Write_Color,
                               .alpha = Draw_Alpha,
                               .scale = Write_ARText ? 0.8 : 1,
                               .fit_width = 0.8 * press_area().width()}));
}

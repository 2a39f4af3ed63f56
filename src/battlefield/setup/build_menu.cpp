/*
 * Runs the ship factory page, from the late arrival of its buttons to the purchase. An alarm set
 * on creation makes one button per offer, and answer_presses then turns a press into a purchase, a
 * message or nothing. The offers table drives it all: the button for offers[k] is kept in
 * ship_buttons[k], and both are walked by the same index. A second alarm serves as the clock for
 * the message that replaces the row of circles.
 */
#include "battlefield/setup/build_menu.hpp"

#include "assets.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/setup/setup_panel.hpp"
#include "core/data/texts.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/plate.hpp"

namespace {

// Indices into the object's alarms, so the two must differ.
enum Build_Alarm : std::uint8_t { buttons_alarm, limit_message_alarm };

constexpr int buttons_delay = 7;
constexpr int limit_message_time = 30;

struct Ship_Offer {
    Kind ship;
    Point position;
    double picture_scale;
};

// The number of offers must match the size of ship_buttons in the header, since make_buttons
// writes one handle per offer.
constexpr std::array<Ship_Offer, 3> offers{{
    {.ship = Kind::obj_Destroyer, .position = {145, 270}, .picture_scale = 0.42},
    {.ship = Kind::obj_Cruiser, .position = {375, 270}, .picture_scale = 0.35},
    {.ship = Kind::obj_Battleship, .position = {605, 270}, .picture_scale = 0.27},
}};

constexpr Point name_offset{0, 128};
constexpr Point heading_position{375, 60};
constexpr double limit_row_y = 510;
constexpr Rect limit_well = Rect::around({x_Half, limit_row_y}, 662, 72);
constexpr double limit_label_x = 70;
constexpr double limit_circles_left = 200;
constexpr double limit_circles_width = UI_x(0.6);
constexpr double limit_circle_radius = 14;

} // namespace

// Also null for a kind that is not on offer, so callers have to check the result.
obj_Generic_Button* Build_Menu::button_for(Kind ship) const
{
    for (std::size_t k = 0; k < offers.size(); ++k) {
        if (offers[k].ship == ship) {
            return ship_buttons[k].get();
        }
    }
    return nullptr;
}

void Build_Menu::on_create()
{
    alarm[buttons_alarm] = buttons_delay;
}

void Build_Menu::on_alarm(int index)
{
    if (index == buttons_alarm) {
        setup->Current_Ship_Is_Purchased = true;
        make_buttons();
    }
}

void Build_Menu::make_buttons()
{
    for (std::size_t k = 0; k < offers.size(); ++k) {
        const Ship_Info& info = ship_info(offers[k].ship);
        obj_Generic_Button& button = add_button(offers[k].position, 1);
        // A kind the player does not own still gets its button, but a locked one.
        button.Locked = !game().player1().owns(offers[k].ship);
        button.Scrap_Cost = info.scrap_cost;
        button.Image_Overlay = {
            .sprite = info.sprite,
            .scale = offers[k].picture_scale,
            .rotation = 40,
            .offset = {14, -12},
            .gun_offsets = {info.gun_slot_offsets.begin(), info.gun_slot_offsets.begin() + info.gun_slots},
        };
        ship_buttons[k] = &button;
    }
}

void Build_Menu::answer_presses()
{
    const obj_Player1& player = game().player1();
    for (const Ship_Offer& offer : offers) {
        obj_Generic_Button* const button = button_for(offer.ship);
        // Until the alarm has made the buttons there is nothing to press, and the offer is passed
        // over.
        if (button == nullptr || !button->take_press()) {
            continue;
        }
        // The limit is checked before the price, so a full fleet brings up the message even when
        // the player could not pay. With room in the fleet but too little scrap, the press has no
        // effect.
        if (setup->Ship_Counter() >= player.ship_limit()) {
            // Another press while the message is showing starts its time again.
            alarm[limit_message_alarm] = limit_message_time;
        } else if (ship_info(offer.ship).scrap_cost <= player.Scrap) {
            // This closes the menu, so a second tap buys no second ship.
            setup->buy(offer.ship);
            return;
        }
    }
}

void Build_Menu::draw_page(Canvas& canvas)
{
    canvas.draw_sprite(spr_Setup_Ship_Factory, heading_position);
    for (const Ship_Offer& offer : offers) {
        if (const obj_Generic_Button* const button = button_for(offer.ship)) {
            draw_button_name(canvas, scr_Lookup(offer.ship).name, offer.position + name_offset, Normal12,
                             !button->Locked);
        }
    }
    draw_well(canvas, limit_well);
    // The alarm doubles as the message's state: while it still runs, the text takes the place of
    // the circles in the same well.
    if (alarm[limit_message_alarm] > 0) {
        canvas.draw_text(texts::ship_limit_reached, {x_Half, limit_row_y}, centered({.font = Normal20}));
    } else {
        draw_limit_row(canvas);
    }
}

void Build_Menu::draw_limit_row(Canvas& canvas) const
{
    canvas.draw_text(texts::limit, {limit_label_x, limit_row_y},
                     {.font = Normal20, .vertical_align = Vertical_Align::Middle});
    const int limit = game().player1().ship_limit();
    const int ships = setup->Ship_Counter();
    for (int place = 1; place <= limit; ++place) {
        // Dividing by limit + 1 leaves equal gaps at both ends. With a limit of 4, the circles
        // stand at 1/5, 2/5, 3/5 and 4/5 of the width, and a limit of 1 puts its circle in the
        // middle.
        const Point center{limit_circles_left + place * limit_circles_width / (limit + 1), limit_row_y};
        // Places up to the number of ships are filled and the rest are rings. Ships beyond the
        // limit would add no circles.
        if (place <= ships) {
            canvas.fill_circle(center, limit_circle_radius, {});
        } else {
            canvas.draw_ring(center, limit_circle_radius - 1, {}, 3);
        }
    }
}

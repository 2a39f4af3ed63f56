/*
 * Draws an animated ring and cross over one gun slot and, when pressed, writes its slot number
 * into the Upgrade_Menu. The selection is held by the menu and not by the ring, so a ring finds
 * out whether it is selected by comparing numbers in draw. Each step checks the menu handle first
 * and destroys the ring once the menu is gone; otherwise the ring opens up and then pulses.
 */
#include "battlefield/setup/gun_selector.hpp"

#include "assets.hpp"
#include "battlefield/setup/upgrade_menu.hpp"
#include "core/screen.hpp"
#include "platform/canvas.hpp"

namespace {

constexpr double ring_depth = -15;
constexpr double Final_Radius = UI_x(0.075);
constexpr Mask ring_mask = Mask::ellipse(Rect::around({}, 2 * Final_Radius, 2 * Final_Radius));
constexpr Paint selected_paint{colors::green, 0.8};
constexpr Paint unselected_paint{colors::grey, 0.2};

} // namespace

obj_Gun_Selector_Button::obj_Gun_Selector_Button(Upgrade_Menu& menu, int slot) : Slot(slot), menu(&menu)
{
    depth = ring_depth;
    own_mask = &ring_mask;
}

void obj_Gun_Selector_Button::on_press_inside()
{
    if (menu) {
        menu->Selected_Gun_Slot = Slot;
    }
}

void obj_Gun_Selector_Button::step()
{
    if (!menu) {
        destroy();
    } else if (fully_open) {
        swing();
    } else {
        open_up();
    }
}

void obj_Gun_Selector_Button::open_up()
{
    radius += growth;
    growth += 0.5;
    cross_angle += 3;
    arm_length = 1.2 * radius;
    // Looks one step ahead, so opening ends before the radius would pass Final_Radius. From radius
    // 1 and growth 3, the first step gives radius 4 and growth 3.5.
    fully_open = radius + growth > Final_Radius;
}

// arm_length is left alone here, so the cross turns at a fixed size while the ring moves between
// half and full Final_Radius.
void obj_Gun_Selector_Button::swing()
{
    radius += widening ? 1 : -1;
    cross_angle += 1;
    if (radius >= Final_Radius) {
        widening = false;
    } else if (radius <= Final_Radius / 2) {
        widening = true;
    }
}

void obj_Gun_Selector_Button::draw(Canvas& canvas)
{
    const bool selected = menu && menu->Selected_Gun_Slot == Slot;
    if (selected) {
        canvas.draw_sprite(spr_Slot_Sight, position(), {.alpha = fully_open ? 1 : radius / Final_Radius});
    }
    const Paint& paint = selected ? selected_paint : unselected_paint;
    for (const double margin : {0.5, 1.0, 1.5, 2.0}) {
        canvas.draw_ring(position(), radius + margin, paint);
    }
    for (const double angle : {cross_angle, cross_angle + 90}) {
        canvas.draw_line(moved(position(), angle, -arm_length), moved(position(), angle, arm_length), paint,
                         2);
    }
}

/*
 * Lets the player change the guns of one ship, Selected_Ship_ID, a slot at a time. on_create
 * builds a button for each entry of g_Gun_Types, then the guide button and a selector for each of
 * the ship's slots. answer_presses passes a pressed gun to choose, which takes it from the stock
 * or sells it for scrap; fit then mounts it in Selected_Gun_Slot and moves the selection on. Stock
 * and scrap are changed directly in player1's record, and the buttons only mirror them.
 */
#include "battlefield/setup/upgrade_menu.hpp"

#include "assets.hpp"
#include "battlefield/setup/gun_guide.hpp"
#include "battlefield/setup/gun_selector.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/setup/setup_panel.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "units/ships/ship.hpp"
#include "units/weapons/guns.hpp"

#include <algorithm>

namespace {

constexpr double button_scale = 0.5;
constexpr double gun_button_depth = -5;
constexpr Point clear_of_the_stock_count{-3, -3};
constexpr Point name_offset{0, 65};
constexpr Font name_font{16.5};
constexpr Point first_guide_dot{-40, -62}; ///< From the middle of a gun's button.

/// The buttons stand in two rows of three.
constexpr Point button_position(int place)
{
    // Place 4 falls in row 1, column 1, and so lands at (556, 352).
    const int row = place / 3;
    return {440.0 + 116 * (place % 3), 200.0 + 152 * row};
}

obj_Generic_Button::Overlay picture_of(Kind gun)
{
    if (gun == Kind::obj_Rocket) {
        return {.sprite = &spr_Rocket, .scale = 0.85, .rotation = 55, .offset = clear_of_the_stock_count};
    }
    const double rotation = gun == Kind::obj_Distance_Cannon ? 90 : 55;
    return {.sprite = &scr_Whats_The_Sprite(gun),
            .scale = 0.33,
            .rotation = rotation,
            .offset = clear_of_the_stock_count};
}

} // namespace

bool scr_Player_Has_Weapons_In_Inventory(const obj_Player1& player)
{
    return std::ranges::any_of(
        g_Gun_Types, [&](Kind gun) { return gun != Kind::obj_Deck_Gun && player.Gun_Inventory[gun] > 0; });
}

Upgrade_Menu::Upgrade_Menu(obj_Match_Setup& setup, obj_Ships& ship)
    : Setup_Menu(setup), Selected_Ship_ID(&ship)
{
}

obj_Generic_Button* Upgrade_Menu::button_for(Kind gun) const
{
    // Gives null for a gun without a button, which is the case for all guns until on_create has
    // run.
    const auto found = std::ranges::find(gun_buttons, gun, &Gun_Button::gun);
    return found == gun_buttons.end() ? nullptr : found->button.get();
}

void Upgrade_Menu::on_create()
{
    int place = 0;
    for (const Kind gun : g_Gun_Types) {
        add_gun_button(gun, button_position(place++));
    }
    // The loop has left place one past the last gun, so the guide button takes the next free
    // position.
    Guide_Button_ID = &add_button(button_position(place), button_scale);
    Guide_Button_ID->shows_question_mark = true;

    const obj_Ships& ship = *Selected_Ship_ID;
    for (int slot = 0; slot < ship.Gun_Slots; ++slot) {
        game().create<obj_Gun_Selector_Button>(portrait_slot_position(ship.kind(), slot), *this, slot);
    }
    scr_Check_Switch_Gunslot();
}

void Upgrade_Menu::add_gun_button(Kind gun, Point at)
{
    obj_Generic_Button& button = add_button(at, button_scale);
    button.depth = gun_button_depth;
    button.Locked = !is_available(gun);
    button.Image_Overlay = picture_of(gun);
    // The deck gun shows no count: its Inventory stays unset, and choose later leaves it so.
    if (gun != Kind::obj_Deck_Gun) {
        button.Inventory = game().player1().Gun_Inventory[gun];
    }
    // has_guide is fixed here, while Locked changes later: a gun whose last piece is fitted keeps
    // its guide dots.
    gun_buttons.push_back({.gun = gun, .button = &button, .has_guide = !button.Locked});
}

void Upgrade_Menu::answer_presses()
{
    if (Guide_Button_ID->take_press()) {
        setup->Gun_Guide_On = !setup->Gun_Guide_On;
    }
    for (const Gun_Button& entry : gun_buttons) {
        // The press is taken before the slot is compared, so tapping the gun that is already
        // fitted uses up the press but costs neither stock nor scrap.
        if (entry.button->take_press() && Selected_Ship_ID->Gun_Slot.at(Selected_Gun_Slot) != entry.gun) {
            choose(entry.gun, *entry.button);
        }
    }
}

void Upgrade_Menu::choose(Kind gun, obj_Generic_Button& button)
{
    obj_Player1& player = game().player1();
    const int price = gun_info(gun).buy_scrap_cost;
    // stock refers to the player's own record, so the decrement below is lasting. Stock goes
    // first, even if the gun could also be bought.
    if (int& stock = player.Gun_Inventory[gun]; stock > 0) {
        fit(gun);
        --stock;
        if (button.Inventory) {
            button.Inventory = stock;
        }
        // With the last piece gone, the button locks unless the player owns the gun, in which case
        // the next tap offers it for scrap.
        button.Locked = !is_available(gun);
    } else if (!button.Selling_Mode) {
        // Locked until the finger lifts, so that buying takes a second tap.
        button.Selling_Mode = true;
        button.Locked = true;
        button.Scrap_Cost = price;
    } else if (price <= player.Scrap) {
        // A bought gun goes straight to the ship and never enters the stock. At a price of 30, 50
        // scrap becomes 20; with only 20 nothing happens and the offer stands. Ending Selling_Mode
        // makes the next purchase take two taps again.
        fit(gun);
        player.Scrap -= price;
        button.Selling_Mode = false;
        button.Scrap_Cost.reset();
    }
}

void Upgrade_Menu::fit(Kind gun)
{
    if (!game().audio().is_playing(snd_Upgrade_Real)) {
        game().play_if_sound_on(snd_Upgrade_Real, {.priority = 50});
    }
    // The gun must be mounted before the selection moves, or it would land in the wrong slot.
    Selected_Ship_ID->fit_gun(Selected_Gun_Slot, gun);
    scr_Check_Switch_Gunslot();
}

/// Moves on to the highest slot that still has its standard deck gun.
void Upgrade_Menu::scr_Check_Switch_Gunslot()
{
    const obj_Ships& ship = *Selected_Ship_ID;
    // The loop runs on after a match, so with deck guns in slots 0 and 2 it ends on 2. With none
    // left the selection stays put, and the next gun replaces the one just fitted.
    for (int slot = 0; slot < ship.Gun_Slots; ++slot) {
        if (ship.Gun_Slot.at(slot) == Kind::obj_Deck_Gun) {
            Selected_Gun_Slot = slot;
        }
    }
}

bool Upgrade_Menu::is_available(Kind gun) const
{
    // Ownership alone is enough, which is how a gun with no stock reaches the sale in choose.
    return game().player1().owns(gun) || game().player1().Gun_Inventory[gun] > 0;
}

void Upgrade_Menu::draw_page(Canvas& canvas)
{
    const obj_Ships& ship = *Selected_Ship_ID;
    draw_ship_portrait(canvas, ship.kind(), ship.Gun_Slot, game().player1().tech_level(ship.kind()));
    for (const Gun_Button& entry : gun_buttons) {
        draw_button_name(canvas, scr_Lookup(entry.gun).name, entry.button->position() + name_offset,
                         name_font, is_available(entry.gun));
    }
}

void Upgrade_Menu::draw_gui(Canvas& canvas)
{
    // With the guide off, the bars rate the ship's whole set of guns; with it on, each gun is
    // rated by dots at its own button.
    if (!setup->Gun_Guide_On) {
        draw_guide_bars(canvas, guide_points(Selected_Ship_ID->Gun_Slot));
        return;
    }
    draw_guide_legend(canvas);
    for (const Gun_Button& entry : gun_buttons) {
        if (entry.has_guide) {
            draw_guide_dots(canvas, guide_points(entry.gun), entry.button->tap_point() + first_guide_dot);
        }
    }
}

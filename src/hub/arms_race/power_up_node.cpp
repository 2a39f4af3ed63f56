/*
 * Shows a power-up in the tech tree and lets the popup act on it. A battle power-up gets two
 * buttons that write the player's weapon choices, the Scrap Factory gets one that refines its
 * store, and the Scrap Rebuilder gets none. Since run is called with the popup closed as well, the
 * button handles are tested before use. Stock and choices are read from the player's record, so
 * the node keeps no copy of them apart from the factory's counting number.
 */
#include "hub/arms_race/power_up_node.hpp"

#include "campaign/results/reward_icons.hpp"
#include "core/data/texts.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "hub/progress.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr double node_scale = 0.75;
constexpr double button_row = UI_y(0.5);
constexpr double slot_name_row = button_row + 56;

/// How far below its store the factory's number starts counting.
constexpr int factory_run_up = 30;

/// A slot can have a power-up only if there is one to spare beside the other slot's.
void scr_Weapon_Equip_Button(obj_Rectangle_Button& button, int stock, bool in_this_slot, bool in_other_slot)
{
    // With one in stock and the other slot holding it, 1 > 1 fails and there is none to spare;
    // with two, 2 > 1 holds and both slots can have it.
    const bool to_spare = stock > (in_other_slot ? 1 : 0);
    button.Text = in_this_slot ? texts::equipped : to_spare ? texts::equip : texts::unequip;
    button.Locked = in_this_slot || !to_spare;
    button.Draw_Alpha = 1;
}

} // namespace

obj_Power_Up_Node::obj_Power_Up_Node(obj_Arms_Race& screen, Power_Up power_up, double icon_scale)
    : obj_AR_Node(screen, {.Name = power_up_info(power_up).Weapon_Name,
                           .Description = power_up_info(power_up).Weapon_Description,
                           .Icon = power_up_info(power_up).Weapon_Sprite,
                           .Icon_Scale = icon_scale}),
      My_Weapon(power_up)
{
    image_scale = node_scale;
}

void obj_Power_Up_Node::on_create()
{
    // A store of 100 starts the display at 70, and a store of 12 starts it at 0 rather than below.
    Factory_Display_Scrap = std::max(game().player1().Scrap_Factory_Scrap - factory_run_up, 0);
}

int obj_Power_Up_Node::stock() const
{
    return game().player1().Weapon_Inventory[My_Weapon];
}

Node_State obj_Power_Up_Node::state() const
{
    // The Scrap Rebuilder counts as owned even with no stock, so its popup can be opened at any
    // time the screen takes presses.
    return stock() > 0 || My_Weapon == WEAPON_SCRAP_REBUILDER ? GOT_IT : UNAVAILABLE;
}

void obj_Power_Up_Node::create_popup_buttons()
{
    if (is_factory()) {
        Upgrade_Factory_ID = &add_popup_button({UI_x(0.38), button_row});
        Upgrade_Factory_ID->Text = texts::refine_scrap;
        Upgrade_Factory_ID->size = {UI_x(0.55), UI_y(0.08)};
        Upgrade_Factory_ID->Draw_Alpha = 1;
    } else if (My_Weapon != WEAPON_SCRAP_REBUILDER) {
        Wp1_Button_ID = &add_popup_button({UI_x(0.3), button_row});
        Wp2_Button_ID = &add_popup_button({UI_x(0.7), button_row});
        // Labelling writes to both buttons, so it has to wait until both exist. It also gives them
        // the alpha that makes them visible.
        label_slots();
    }
}

void obj_Power_Up_Node::run()
{
    if (is_factory()) {
        run_factory();
    } else if (Wp1_Button_ID && Wp2_Button_ID) {
        run_slots();
    }
}

void obj_Power_Up_Node::run_factory()
{
    if (Upgrade_Factory_ID && Upgrade_Factory_ID->take_press()) {
        scr_Factory_Refine(game());
    }
    // The number climbs by one a step, so a run-up of 30 takes 30 steps. When the store falls
    // below the number, the minimum brings it down at once.
    Factory_Display_Scrap = std::min(Factory_Display_Scrap + 1, game().player1().Scrap_Factory_Scrap);
}

void obj_Power_Up_Node::run_slots()
{
    const auto equip_on_press = [this](obj_Rectangle_Button& button, std::optional<Power_Up>& choice) {
        // The press is taken before the lock is tested, so a tap on a locked button is used up and
        // cannot act later, once the button unlocks.
        if (button.take_press() && !button.Locked) {
            choice = My_Weapon;
            // Choosing one slot can use up the spare for the other, so both are labelled again.
            // With one in stock, equipping the left slot locks the right one before its own press
            // is checked.
            label_slots();
        }
    };
    equip_on_press(*Wp1_Button_ID, game().player1().Weapon1_Selected);
    equip_on_press(*Wp2_Button_ID, game().player1().Weapon2_Selected);
}

void obj_Power_Up_Node::label_slots()
{
    const bool in_slot_1 = game().player1().Weapon1_Selected == My_Weapon;
    const bool in_slot_2 = game().player1().Weapon2_Selected == My_Weapon;
    scr_Weapon_Equip_Button(*Wp1_Button_ID, stock(), in_slot_1, in_slot_2);
    scr_Weapon_Equip_Button(*Wp2_Button_ID, stock(), in_slot_2, in_slot_1);
}

void obj_Power_Up_Node::draw_node(Canvas& canvas) const
{
    // The plate blinks to call the player to the factory while its store holds something to
    // refine.
    const bool has_scrap_to_refine = is_factory() && game().player1().Scrap_Factory_Scrap > 0;
    const double alpha = state() == GOT_IT ? 1 : 0.2;
    draw_plate(canvas, Blink_On && has_scrap_to_refine, alpha);
    draw_icon(canvas, alpha);
}

void obj_Power_Up_Node::draw_popup_details(Canvas& canvas) const
{
    if (!is_factory()) {
        // The painted right button serves as a plain sign here; no press area is created over it.
        draw_right_button(canvas, texts::quantity + (" " + std::to_string(stock())), UI_Whitish);
        // The Scrap Rebuilder works by itself between battles, so it has no slots to name.
        if (Wp1_Button_ID) {
            constexpr Text_Style slot_style =
                centered({.font = AR12, .color = UI_WhitishBlue, .scale = 0.85});
            canvas.draw_text(texts::left_slot, {UI_x(0.3), slot_name_row}, slot_style);
            canvas.draw_text(texts::right_slot, {UI_x(0.7), slot_name_row}, slot_style);
        }
        return;
    }
    const Color juicy = game().info().UI_Juicy;
    constexpr Point store_place{UI_x(0.77), button_row};
    draw_reward_icon(canvas, Reward_Kind::Scrap, store_place - Point{30, 0}, {.color = juicy});
    canvas.draw_text(std::to_string(Factory_Display_Scrap), store_place,
                     {.font = AR20, .color = juicy, .vertical_align = Vertical_Align::Middle});
}

#pragma once

#include "core/fleet_entry.hpp"
#include "platform/canvas.hpp"

// The pictures that the match setup's menus share. All positions are in the room.

/// Over the ships and their guns, under the buttons.
inline constexpr double setup_panel_depth = -1.5;

void draw_setup_panel(Canvas& canvas);

/// `shown` is the figure, which is still counting down to the `account` after a purchase.
void draw_scrap_account(Canvas& canvas, int shown, int account);

/// The large picture of a ship with its guns, under its name and level.
void draw_ship_portrait(Canvas& canvas, Kind ship, const Gun_Loadout& guns, int tech_level);

/// Where a gun slot, counted from 0, lies on that picture.
Point portrait_slot_position(Kind ship, int slot);

/// Says what a button offers, dimly while it cannot be had.
void draw_button_name(Canvas& canvas, std::string_view name, Point at, Font font, bool available);

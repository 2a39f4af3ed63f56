/*
 * Draws the pictures shared by the setup's menus: the panel, the scrap account, the ship portrait
 * and the button names. The functions keep no state; what they show comes in through their
 * arguments and the ship tables. Hull, guns and slot positions all use the same centre, angle and
 * scale, so a change to one of these moves the whole portrait together.
 */
#include "battlefield/setup/setup_panel.hpp"

#include "assets.hpp"
#include "battlefield/board_geometry.hpp"
#include "core/data/unit_types.hpp"
#include "core/ui/style.hpp"
#include "units/weapons/guns.hpp"

#include <string>

namespace {

constexpr Point panel_center{375, 305};
constexpr Point level_position{375, 36};
constexpr Point name_position{375, 80};

constexpr Point scrap_plate_position{0, 1236};
constexpr Point scrap_icon_position{100, 1233};
constexpr Point scrap_figure_position{140, 1233};
// Moves both icon and figure 40 to the left, the icon from 100 to 60 and the figure from 140 to
// 100.
constexpr Point room_for_a_fourth_digit{-40, 0};

constexpr Point portrait_center{195, 360};
constexpr double portrait_angle = 40;
constexpr double gun_scale = 0.65;

double portrait_scale(Kind ship)
{
    return ship == Kind::obj_Battleship ? 0.6 : 0.9;
}

void draw_gun(Canvas& canvas, Kind gun, Point at, double scale)
{
    // A rocket launcher is drawn in two parts: the turret of a SAM, and the rocket sprite laid
    // over it.
    const Kind turret = gun == Kind::obj_Rocket ? Kind::obj_SAM : gun;
    // Turrets are turned by 40 + 90 = 130 degrees plus the offset of their own sprite, while hull
    // and rocket use the 40 as it is.
    const double bow = portrait_angle + 90;
    canvas.draw_sprite(scr_Whats_The_Sprite(turret), at,
                       {.scale = scale, .angle = bow + turret_angle_offset(turret)});
    if (gun == Kind::obj_Rocket) {
        canvas.draw_sprite(spr_Rocket, at, {.scale = {3 * scale, 2 * scale}, .angle = portrait_angle});
    }
}

} // namespace

void draw_setup_panel(Canvas& canvas)
{
    canvas.draw_sprite(spr_Big_Box, panel_center, {.scale = {-1, 1}, .alpha = 0.8});
}

void draw_scrap_account(Canvas& canvas, int shown, int account)
{
    const Point shift = account > 999 ? room_for_a_fourth_digit : Point{};
    canvas.draw_sprite(spr_Setup_Bottom_Left, scrap_plate_position);
    canvas.draw_sprite(spr_Scrap_Icon, scrap_icon_position + shift);
    canvas.draw_text("x " + std::to_string(shown), scrap_figure_position + shift,
                     {.font = Normal30, .vertical_align = Vertical_Align::Middle});
}

void draw_ship_portrait(Canvas& canvas, Kind ship, const Gun_Loadout& guns, int tech_level)
{
    const Ship_Info& info = ship_info(ship);
    const double scale = portrait_scale(ship);
    canvas.draw_sprite(*info.sprite, portrait_center, {.scale = scale, .angle = portrait_angle});
    if (ship == Kind::obj_Battleship) {
        // A battleship's picture has a second frame, which goes over the first and under the guns.
        canvas.draw_sprite(*info.sprite, portrait_center,
                           {.frame = 1, .scale = scale, .angle = portrait_angle});
    }
    for (int slot = 0; slot < info.gun_slots; ++slot) {
        // An empty slot is skipped. Guns shrink with the hull: 0.65 * 0.6 = 0.39 on a battleship
        // and 0.65 * 0.9 = 0.585 on the others.
        if (const std::optional<Kind> gun = guns.at(slot)) {
            draw_gun(canvas, *gun, portrait_slot_position(ship, slot), gun_scale * scale);
        }
    }

    canvas.draw_text("LEVEL " + std::to_string(tech_level), level_position, centered({.font = Normal12}));
    canvas.draw_text(info.type.name, name_position, centered({.font = Normal20}));
}

// The slot's offset along the hull is scaled like the picture, so the point stays on the drawn
// slot. An offset of 50 becomes 30 on a battleship and 45 on the others.
Point portrait_slot_position(Kind ship, int slot)
{
    return point_ahead(portrait_center, portrait_angle,
                       ship_info(ship).gun_slot_offsets.at(slot) * portrait_scale(ship));
}

void draw_button_name(Canvas& canvas, std::string_view name, Point at, Font font, bool available)
{
    canvas.draw_text(name, at, centered({.font = font, .color = UI_Whitish, .alpha = available ? 1 : 0.4}));
}

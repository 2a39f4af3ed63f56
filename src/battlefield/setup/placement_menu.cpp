/*
 * Shows the portrait and figures of the ship that waits to be placed, with a blinking sign below
 * them. The menu keeps its own copy of the fleet entry, so the page does not depend on the setup's
 * Ship_In_Hand, which is emptied on placement.
 */
#include "battlefield/setup/placement_menu.hpp"

#include "assets.hpp"
#include "battlefield/setup/setup_panel.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/style.hpp"

#include <string>

namespace {

constexpr Point first_line_position{430, 240};
constexpr double line_spacing = 55;
constexpr Point sign_position{375, 658};
constexpr int blink_frames = 16;

} // namespace

void Placement_Menu::draw_page(Canvas& canvas)
{
    const Ship_Info& info = ship_info(ship.kind);
    const int level = game().player1().tech_level(ship.kind);
    draw_ship_portrait(canvas, ship.kind, ship.guns, level);

    Point at = first_line_position;
    const auto write_line = [&](const std::string& label, int value) {
        canvas.draw_text(label + std::to_string(value), at, {.font = Normal12});
        at.y += line_spacing;
    };
    write_line("Gun Slots: ", info.gun_slots);
    write_line("Movement: ", info.move_distance);
    write_line("Cooldown: ", info.cool_down);
    write_line("HP: ", info.full_hp + info.hp_levelup * level);

    // Counts drawn frames: the sign shows for frames 0 to 15, is hidden for 16 to 31, and so on.
    if (frames_shown++ / blink_frames % 2 == 0) {
        canvas.draw_sprite(spr_Place_Below, sign_position);
    }
}

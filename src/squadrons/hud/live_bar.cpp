/*
 * Shows how much of the live phase is left and runs the power-up buttons beside it. In a mission,
 * creation draws two power-ups from the player's stock and makes a button for each slot. Each step
 * then moves Alpha up or down with the phase, and passes it to the buttons while the battle is
 * undecided. Drawing derives both the hourglass and the clock from the turn controller's
 * Live_Timer.
 */
#include "squadrons/hud/live_bar.hpp"

#include "assets.hpp"
#include "battlefield/turn_controller.hpp"
#include "core/data/balance.hpp"
#include "core/player_records.hpp"
#include "core/ui/fader.hpp"
#include "squadrons/hud/simulator_mark.hpp"
#include "squadrons/power_ups/power_up_button.hpp"
#include "units/carriers/carrier_base.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr double Alpha_Step = 0.1;

constexpr int Hour_Glass_Total_Pieces = 8;
constexpr double hourglass_top = g_Battle_UI_Height - UI_y(0.02) - UI_y(0.09);
constexpr double piece_spacing = UI_y(0.09) / 4;
constexpr double empty_piece_alpha = 0.3;

/// Takes the chosen power-up out of the stock or, failing that, the highest-numbered one there is.
std::optional<Power_Up> draw_from_stock(obj_Player1& player, std::optional<Power_Up> choice)
{
    // With no choice the search simply starts at WEAPON_MOAB, which is then tested twice. The
    // result is empty when none of the listed kinds is in stock.
    for (const Power_Up power_up : {choice.value_or(WEAPON_MOAB), WEAPON_MOAB, WEAPON_DECOY_FLARES,
                                    WEAPON_FIREBOMB, WEAPON_AFTERBURNER, WEAPON_SHIP_REPAIR}) {
        if (player.Weapon_Inventory[power_up] > 0) {
            --player.Weapon_Inventory[power_up];
            return power_up;
        }
    }
    return std::nullopt;
}

} // namespace

void obj_Live_GUI::on_create()
{
    if (game().scr_Mission_True()) {
        scr_Match_Setup_Weapon_Buttons();
    }
}

void obj_Live_GUI::step()
{
    const bool live = game().in_battle(Battle_Phase::Live);
    Alpha = scr_Fade_Controller(1, Alpha, Alpha_Step, live);
    if (is_battle_undecided()) {
        for (Power_Up_Button& button : game().all<Power_Up_Button>()) {
            button.scr_Weapon_Button(Alpha);
        }
    }
}

void obj_Live_GUI::draw_gui(Canvas& canvas)
{
    if (const auto* const turns = game().first<obj_Turn_Controller>(); turns != nullptr && Alpha > 0) {
        // The timer is held at 0 or above, so that neither the share nor the clock turns negative.
        const int steps_left = std::max(0, turns->Live_Timer);
        draw_hourglass(canvas, static_cast<double>(steps_left) / turns->Live_Timer_Full);
        draw_clock(canvas, steps_left);
    }
    // This stands outside the test above, so the mark does not depend on the bar's fade or on a
    // turn controller.
    scr_Draw_Simulator_Text(canvas, game());
}

void obj_Live_GUI::scr_Match_Setup_Weapon_Buttons()
{
    obj_Player1& player = game().player1();
    // The order matters, because the first draw has already reduced the stock when the second
    // looks. If both slots chose the same kind and one is left, the first gets it and the second
    // falls back to another.
    player.Weapon1 = draw_from_stock(player, player.Weapon1_Selected);
    player.Weapon2 = draw_from_stock(player, player.Weapon2_Selected);
    game().create<obj_Wp1_Button>({GUI_x(0), y}, player.Weapon1);
    game().create<obj_Wp2_Button>({GUI_x(1), y}, player.Weapon2);
}

bool obj_Live_GUI::is_battle_undecided() const
{
    // The count is tested first, so the<obj_Carriers>() is reached only when carriers exist.
    return game().count<obj_Carriers>() == 2 && !game().the<obj_Carriers>().End_Game;
}

// It empties from the top, each piece fading through its own eighth of the time.
void obj_Live_GUI::draw_hourglass(Canvas& canvas, double share_left) const
{
    canvas.draw_sprite(spr_Hour_Glass_Case, position(), {.alpha = Alpha});
    for (int piece = Hour_Glass_Total_Pieces; piece >= 1; --piece) {
        const int pieces_below = Hour_Glass_Total_Pieces - piece;
        // Piece 8 is the lowest and the last to empty. With a share of 0.7 there are 5.6 pieces
        // left: pieces 8 to 4 are full, piece 3 is 0.6 filled, and pieces 2 and 1 are empty but
        // still drawn faintly.
        const double filled = std::clamp(share_left * Hour_Glass_Total_Pieces - pieces_below, 0.0, 1.0);
        canvas.draw_sprite(spr_Hour_Glass, {x, hourglass_top + piece_spacing * piece},
                           {.frame = piece - 1, .alpha = (filled + empty_piece_alpha) * Alpha});
    }
}

void obj_Live_GUI::draw_clock(Canvas& canvas, int steps_left) const
{
    // Steps are converted at the normal battle rate, so under fast forward these seconds do not
    // match real ones.
    const std::string clock = ":" + std::to_string(steps_left / Battle_FPS);
    const Point at{x - 15, y};
    canvas.draw_sprite(spr_Clock_Face, position(), {.alpha = Alpha});
    // The dark copy is drawn first and offset by 5 pixels, to lie as a shadow under the clock.
    canvas.draw_text(
        clock, at + Point{5, 5},
        centered({.font = Normal20, .color = colors::black, .alpha = 0.3 * Alpha, .scale = 1.5}));
    canvas.draw_text(clock, at, centered({.font = Normal20, .alpha = Alpha, .scale = 1.5}));
}

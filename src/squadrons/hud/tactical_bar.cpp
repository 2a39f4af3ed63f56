/*
 * Fades the bar and its turn icons in each step and picks the button frame, from which drawing
 * later chooses the label. During the tactical phase a first tap on the player's turn sets
 * Confirm, and a tap while Confirm is set ends the turn for the player's ships. Pressed carries
 * that second tap over to the next step and is cleared there. The threat marks are drawn from here
 * too, but their state lives in the units.
 */
#include "squadrons/hud/tactical_bar.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/rooms.hpp"
#include "core/ui/fader.hpp"
#include "squadrons/hud/simulator_mark.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>
#include <span>

namespace {

constexpr double bar_fade_step = 0.2;
constexpr double icon_fade_step = 0.1;
constexpr double first_icon_offset = UI_x(0.155);
constexpr double icon_spacing = UI_x(0.062); ///< Six to a side just fit on the screen.

// turns_left is a copy that counts down along the row. With 2 turns left, slots 0 and 1 fade in
// and slots 2 to 5 fade out; with more than six, the whole row stays lit.
void fade_icons(std::span<double> alphas, int turns_left)
{
    for (double& alpha : alphas) {
        alpha = scr_Fade_Controller(g_UI_Alpha, alpha, icon_fade_step, turns_left-- > 0);
    }
}

bool can_move(const obj_Ships& ship)
{
    // The flag comes first, so the path search over the quads is spared for a ship that may not
    // move. The search stops at the first quad within reach.
    return ship.Move_Available && std::ranges::any_of(all_quads, [&](Quad quad) {
               return scr_Path_Finding_Okay(ship.game(), ship.My_Quad, quad);
           });
}

/// Level 1-3 teaches moving, and offers no surrender: it must let the turn end if no ship can move.
bool insists_on_a_move(const Game& game)
{
    if (!game.in_room(rm_lvl_1_3) || game.current_level().Ship_Has_Been_Moved) {
        return false;
    }
    for (const obj_Ships& ship : game.all<obj_Ships>()) {
        if (ship.Player_Side == Side::Player1 && can_move(ship)) {
            return true;
        }
    }
    return false;
}

} // namespace

obj_Tactical_GUI::obj_Tactical_GUI()
{
    shown_sprite = &spr_Tactical_Button;
    on_gui_layer = true;
}

void obj_Tactical_GUI::on_press_inside()
{
    if (game().phase() != Battle_Phase::Tactical) {
        return;
    }
    if (Confirm) {
        scr_Player_Ships_End_Turn(game());
        Pressed = true;
    } else if (game().battle().Turn == Side::Player1) {
        if (insists_on_a_move(game())) {
            // Marks the hint as not sent, so that it can come up again, and leaves Confirm unset:
            // the tap does not bring the turn closer to its end.
            game().info().Popup_Sent[HINT_DESTROYER_MOVES] = false;
        } else {
            Confirm = true;
        }
    }
}

void obj_Tactical_GUI::step()
{
    const bool Active = game().phase() == Battle_Phase::Tactical;
    // Runs before the return below, so that the bar can also fade out once the phase is over. The
    // icons and the frame keep their last state meanwhile.
    Alpha = scr_Fade_Controller(1, Alpha, bar_fade_step, Active);
    if (!Active) {
        return;
    }
    const auto& turns = game().the<obj_Turn_Controller>();
    fade_icons(Player_Turn_Icon_Alpha, turns.Player1_Turns);
    fade_icons(Enemy_Turn_Icon_Alpha, turns.Player2_Turns);
    if (game().battle().Turn == Side::Player2) {
        frame = enemys_turn;
    } else {
        frame = Pressed ? turn_just_ended : players_turn;
    }
    // Cleared after the frame is chosen, so a tap counts for a single step.
    Pressed = false;
}

void obj_Tactical_GUI::draw_gui(Canvas& canvas)
{
    // The tutorial battle has no ships to move.
    if (Alpha > 0 && !game().in_room(rm_lvl_1_1)) {
        draw_bar(canvas);
    }
    scr_Draw_Simulator_Text(canvas, game());
    if (game().phase() == Battle_Phase::Tactical) {
        draw_threat_marks(canvas);
    }
}

void obj_Tactical_GUI::draw_bar(Canvas& canvas) const
{
    canvas.fill_rectangle(Rect::around(position(), x_GUI_End, 2 * UI_y(0.06)),
                          {UI_Dark_BlueyGray, 0.3 * Alpha});
    canvas.draw_sprite(spr_Tactical_Button, position(), {.frame = frame, .alpha = Alpha});

    // The label goes by the frame and not by Turn, so turn_just_ended already reads ENEMY MOVES.
    const char* const own_label = Confirm ? "END TURN?" : "MOVE SHIPS";
    canvas.draw_text(
        frame == players_turn ? own_label : "ENEMY MOVES", position(),
        centered({.font = Normal20, .color = UI_Whitish, .alpha = Alpha, .wrap_width = UI_x(0.2)}));

    for (std::size_t icon = 0; icon < Player_Turn_Icon_Alpha.size(); ++icon) {
        // The player's icons run outwards to the left and the enemy's to the right. The sixth icon
        // lies at 0.155 + 5 * 0.062 = 0.465, just short of the half width.
        const double offset = first_icon_offset + icon_spacing * static_cast<double>(icon);
        canvas.draw_sprite(spr_Turn_Green, {x - offset, y},
                           {.scale = {-1, 1}, .alpha = Player_Turn_Icon_Alpha[icon] * Alpha});
        canvas.draw_sprite(spr_Turn_Red, {x + offset, y}, {.alpha = Enemy_Turn_Icon_Alpha[icon] * Alpha});
    }
}

void obj_Tactical_GUI::draw_threat_marks(Canvas& canvas) const
{
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        if (ship.kind() != Kind::obj_Sub && ship.mark.Target_Step > 0) {
            ship.mark.scr_Draw_Tactical_Target(canvas, ship.position());
        }
    }
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        // A carrier needs a running Target_Step besides its flag, because the drawing returns at
        // once when the step is 0 or less.
        if (carrier.mark.Tactical_Target_On) {
            carrier.mark.scr_Draw_Tactical_Target(canvas, carrier.position());
        }
    }
}

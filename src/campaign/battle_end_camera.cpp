/*
 * Plays out the end of a battle. on_create settles the winner, strikes the losing side's guns,
 * ships and aircraft and, in a mission, picks the carrier that is to explode. Each step then runs
 * the explosion until that carrier is gone: the view first zooms in, then shakes. Winner is what
 * the rest hangs on, since the target, the strike and the match ender all take it as given. Once
 * TargetID is null, hand_over creates the match ender, stops the AI and ends this object.
 */
#include "campaign/battle_end_camera.hpp"

#include "ai/driver.hpp"
#include "assets.hpp"
#include "battlefield/sudden_death.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "squadrons/zoom_camera.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/effects/screen_shake.hpp"
#include "units/installations.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>

namespace {

constexpr int ending_frame_rate = 30;
constexpr int zoom_steps = 7;
constexpr double final_zoom = 0.5;

template <typename Unit>
void strike(Game& game, Side side)
{
    for (Unit& unit : game.all<Unit>()) {
        if (unit.Player_Side == side) {
            unit.HP = 0;
        }
    }
}

} // namespace

void obj_Battle_End_Cameraman::on_create()
{
    for (obj_Zoomer_Camera& camera : game().all<obj_Zoomer_Camera>()) {
        camera.end_zoom();
    }
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        carrier.End_Game = true;
    }
    game().frame_rate = ending_frame_rate;
    starting_view = game().view;

    // Comes before the target and the strike, which both use opponent_of(Winner), and reads
    // Objective_Failure before fail_objective_if_ships_are_left can set it.
    Winner = decide_winner();
    if (game().scr_Mission_True()) {
        TargetID = carrier_of(game(), opponent_of(Winner));
    }
    strike_losers();
    fail_objective_if_ships_are_left();
    game().audio().play(snd_Explosion_Big, {.priority = 90, .gain = 0.5});
}

void obj_Battle_End_Cameraman::step()
{
    game().destroy_all<obj_Sudden_Death_Cameraman>();
    // The blast's last step takes the carrier with it.
    if (!TargetID) {
        // Outside a mission TargetID is never set, so this runs on the first step, with no zoom or
        // blast.
        hand_over();
        return;
    }
    if (Step < zoom_steps) {
        zoom_in();
    } else {
        game().the<obj_Screen_Shake_Controll>().screen_shake_step();
    }
    blast.scr_Super_Explode(*TargetID);
}

Side obj_Battle_End_Cameraman::decide_winner() const
{
    // A mission is won when the enemy carrier has no hit points left; the player's own carrier is
    // not looked at.
    const bool won = game().scr_Mission_True() ? game().the<obj_AI_Carrier>().HP <= 0
                                               : !game().current_level().Objective_Failure;
    return won ? Side::Player1 : Side::Player2;
}

void obj_Battle_End_Cameraman::strike_losers()
{
    strike<obj_Fortified_AA_Gun>(game(), opponent_of(Winner));
    strike<obj_Ships>(game(), opponent_of(Winner));
    strike<obj_Aircraft>(game(), opponent_of(Winner));
}

// Ships that go down with their carrier were not sunk by the player.
void obj_Battle_End_Cameraman::fail_objective_if_ships_are_left()
{
    Level_Record& level = game().current_level();
    if (level.Current_Objective != OBJECTIVE_SINK_ALL &&
        level.Current_Objective != OBJECTIVE_SINK_ALL_NO_SHIP_LOSSES) {
        return;
    }
    // Goes by presence, not by hit points: strike only sets HP to 0, so ships struck a moment ago
    // still count.
    for (const obj_Ships& ship : game().all<obj_Ships>()) {
        if (ship.Player_Side == Side::Player2) {
            level.scr_Objective_Lost();
        }
    }
}

void obj_Battle_End_Cameraman::zoom_in()
{
    // Step runs from 1 to 7 here, so the share ends at exactly 1 and the width at half of
    // x_Resolution.
    const double share = static_cast<double>(++Step) / zoom_steps;
    const auto toward = [share](double start, double goal) { return start + (goal - start) * share; };
    const double left = toward(starting_view.left, UI_x(0.25));
    const double width = toward(starting_view.width(), x_Resolution * final_zoom);
    const double height = toward(starting_view.height(), y_Resolution * final_zoom);

    // The land ends at the top of the screen, so the view stays below it.
    const double top_goal = std::max(y_Top, y - y_Resolution * final_zoom / 2);
    auto& shaker = game().the<obj_Screen_Shake_Controll>();
    // Unlike the left edge, the top starts from the shaker's rest point and covers a seventh of
    // the gap: from 0 towards 140 it gives 20.
    const double top = shaker.rest_point().y + (top_goal - shaker.rest_point().y) / zoom_steps;

    game().view = {left, top, left + width, top + height};
    shaker.scr_Screen_Shake_New_Center();
}

void obj_Battle_End_Cameraman::hand_over()
{
    game().create<obj_Match_Ender>({x_Half, y_Half}, Winner);
    game().the<AI>().running = false;
    destroy();
}

/*
 * Launches the enemy's aircraft during the live phase and follows the main squadron until its last
 * aircraft is gone. The deploy functions create a squadron at the carrier and mark the launch; its
 * steps then plan a route once and send aircraft off in batches while `Taking_Off` is clear. The
 * main squadron uses up the carrier's order and reports back through the carrier's flags, while
 * the airfield patrol uses up its own count after the main launch is complete.
 */
#include "ai/enemy_squadron.hpp"

#include "ai/driver.hpp"
#include "ai/flight_plans.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/aircraft/aircraft_kinds.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"

#include <algorithm>

using enum Squadron_Strategy;

namespace {

constexpr int last_sweep = 2; ///< The point of an advancing line's plan at which its last sweep ends.

void mark_launch(obj_AI_Carrier& carrier)
{
    carrier.Deploying_Squadron = true;
    carrier.Choose_A_Squad = false;
    carrier.game().the<obj_Turn_Controller>().Player2_Deployed = true;
}

} // namespace

void Enemy_Flight::step()
{
    auto* carrier = game().first<obj_AI_Carrier>();
    // `flight_plan` takes both carriers and the `AI` for granted, so a squadron does nothing while
    // one of them is absent.
    if (game().phase() == Battle_Phase::Live && carrier != nullptr && game().any<obj_Carrier>() &&
        game().any<AI>()) {
        fly(*carrier);
    }
}

void Enemy_Flight::launch_fighter_line(int& fighters_left)
{
    // Lines grow by one until the fighters run short: eight leave as 1, 2, 3 and 2. The count is
    // passed by reference, so the owner's order shrinks with each line.
    Squadron_Line = std::min(Squadron_Line, fighters_left);
    for (int slot = Squadron_Line; slot >= 1; --slot) {
        scr_Deploy_Aircraft(*this, Kind::obj_Fighter, Side::Player2, Squadron_Line, slot);
    }
    fighters_left -= Squadron_Line;
    Taking_Off = true;
    ++Squadron_Line;
}

void obj_Enemy_Squadron::fly(obj_AI_Carrier& carrier)
{
    if (!Deploying_Aircraft && !All_Deployed) {
        plan();
        Deploying_Aircraft = true;
    }
    if (Deploying_Aircraft && !Taking_Off) {
        launch_next(carrier);
    }
    if (Strategy == Advancing_Line && has_made_way_for_next_line()) {
        carrier.Advancing_Line_Deployed = false;
    }
    // A zero count alone is not enough, because the aircraft launched so far may be lost while
    // others still wait on the carrier.
    if (All_Deployed && Aircraft_Count == 0) {
        stand_down(carrier);
    }
}

void obj_Enemy_Squadron::plan()
{
    const auto& driver = game().the<AI>();
    const bool attacks = Strategy == Attack || Strategy == Attack_Left || Strategy == Attack_Right;
    // An attack without a planned route falls back to the fixed plan, so `Air_Attack` is known to
    // hold a value in the branches below. Strike legs serve plain `Attack` alone; the left and
    // right attacks use the single route.
    if (!attacks || !driver.Air_Attack) {
        route.points = flight_plan(game(), game().random, Strategy, position());
    } else if (Strategy == Attack && !driver.Strike_Legs.empty()) {
        scr_AI_Finger_Paths(*this, driver.Strike_Legs, landing_approach(position()));
    } else {
        scr_AI_Finger(*this, *driver.Air_Attack);
    }
}

void obj_Enemy_Squadron::launch_next(obj_AI_Carrier& carrier)
{
    if (carrier.Fighters_To_Deploy > 0) {
        launch_fighter_line(carrier.Fighters_To_Deploy);
    } else if (carrier.Bombers_To_Deploy > 0) {
        scr_Deploy_Aircraft(*this, Kind::obj_Bomber, Side::Player2, 1, 1);
        --carrier.Bombers_To_Deploy;
        Taking_Off = true;
    } else {
        // Reached when both orders are at zero and the last takeoff is over. Lowering the
        // carrier's flag is what `Early_Script::may_launch` waits for by default.
        Deploying_Aircraft = false;
        All_Deployed = true;
        carrier.Deploying_Squadron = false;
    }
}

bool obj_Enemy_Squadron::has_made_way_for_next_line() const
{
    // The carrier's flag may by now stand for another advancing line, so this squadron must not
    // lower it.
    for (const obj_Enemy_Squadron& other : game().all<obj_Enemy_Squadron>()) {
        if (&other != this && other.Strategy == Advancing_Line) {
            return false;
        }
    }
    for (const obj_Fighter& fighter : game().all<obj_Fighter>()) {
        if (fighter.Squad_Instance.is(this) && fighter.j == last_sweep) {
            return true;
        }
    }
    return false;
}

void obj_Enemy_Squadron::stand_down(obj_AI_Carrier& carrier)
{
    switch (Strategy) {
    case Defense_Grid: carrier.Defensive_Grid_Deployed = false; break;
    case Attack: carrier.Attack_Squad_Deployed = false; break;
    case Bomber_Raid: carrier.Bomber_Raid_Deployed = false; break;
    case Air_Support: carrier.Air_Support_Deployed = false; break;
    case Respond_Left:
    case Respond_Middle:
    case Respond_Right: carrier.Response_Squad_Deployed = false; break;
    default: break; // The other strategies leave their flag raised.
    }
    destroy();
}

void obj_Enemy_Defense_Squadron::fly(obj_AI_Carrier& /*carrier*/)
{
    const auto* main_squadron = game().first<obj_Enemy_Squadron>();
    if (main_squadron == nullptr || !main_squadron->All_Deployed) {
        return;
    }
    // `Deploying_Aircraft` is not lowered again in this class, so the route is planned just once.
    if (!Deploying_Aircraft) {
        route.points = flight_plan(game(), game().random, Defense_Grid, position());
        Deploying_Aircraft = true;
    }
    if (!Taking_Off && Fighters > 0) {
        launch_fighter_line(Fighters);
    }
}

void scr_AI_Deploy_Squadron(obj_AI_Carrier& carrier, Squadron_Strategy strategy)
{
    carrier.game().create<obj_Enemy_Squadron>(carrier.position(), strategy);
    mark_launch(carrier);
}

void scr_AI_Deploy_Airport_Defense(obj_AI_Carrier& carrier, int fighters)
{
    carrier.game().create<obj_Enemy_Defense_Squadron>(carrier.position(), fighters);
    mark_launch(carrier);
}

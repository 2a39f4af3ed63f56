/*
 * Runs the board during setup and battle. Touches are passed to the setup object or to the move
 * orders depending on the screen mode, while each step animates the grid and recomputes the marks
 * when needed. Circle_Array carries the result from the step to the drawing, and
 * Refresh_Circle_Array tells that it is out of date.
 */
#include "battlefield/board_controller.hpp"

#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/reach_reveal.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/carriers/carrier.hpp"
#include "units/ships/ship.hpp"

namespace {

constexpr double board_depth = 1;
constexpr int start_delay_alarm = 0;
constexpr int start_delay = 30;
constexpr Point carrier_entry{x_Half, y_End + 0.3 * y_End};

} // namespace

obj_Ships* obj_Board_Controller::player_ship_on(Quad quad) const
{
    const Battle& battle = game().battle();
    // A quadrant under the carrier's own code fails this test. The cast below gives null for a
    // unit that is not a ship.
    if (battle.Ship_Map[quad] != QUAD_PLAYER1) {
        return nullptr;
    }
    return dynamic_cast<obj_Ships*>(battle.Ship_Map_IDs[quad].get());
}

Quad obj_Board_Controller::quad_under_finger() const
{
    // The last row has no far edge, so a press on OK or on a power-up would otherwise count as one on it.
    const Point finger = game().pointer().room;
    return finger.y > y_End ? Quad{} : quad_at(finger);
}

void obj_Board_Controller::on_create()
{
    depth = board_depth;
    alarm[start_delay_alarm] = start_delay;
    game().create<obj_Turn_Controller>(position());
}

void obj_Board_Controller::on_alarm(int /*index*/)
{
    Timer_Passed = true;
}

void obj_Board_Controller::on_press()
{
    if (game().mode() == Screen_Mode::Battle) {
        orders.send_to_tapped_mark();
    } else if (auto* setup = game().first<obj_Match_Setup>(); setup != nullptr && !game().paused()) {
        setup->touch_quad(quad_under_finger());
    }
}

void obj_Board_Controller::on_hold()
{
    orders.pick_up_ship();
    // Comes after pick_up_ship, so a ship already in hand by then rules out a repair pick.
    pick_ship_for_repair();
}

void obj_Board_Controller::on_release()
{
    orders.let_go_of_ship();
}

void obj_Board_Controller::step()
{
    grid.pulse();
    bring_in_carrier();
    orders.draw_route_on();
    // While a ship is being placed the marks are renewed on every step; otherwise only on request.
    if (Refresh_Circle_Array || is_placing_ship()) {
        refresh_marks();
    }
}

void obj_Board_Controller::bring_in_carrier()
{
    // exchange clears the flag as it reads it, so one carrier is made, on the first step. It
    // enters at 1.3 times the board's height, below the lower edge, and is given its station as
    // the destination.
    if (std::exchange(Make_New_Aircraft_Carrier, false)) {
        game().create<obj_Carrier>(carrier_entry, Point{x_Half, Player1_Carrier_y_Start});
    }
}

void obj_Board_Controller::pick_ship_for_repair()
{
    // The wish to repair must not clash with a ship in hand, a pause or the radar overlay, and it
    // counts only in the live phase.
    const bool may_pick = Weapon_Selection && !Currently_Selected_ID &&
                          game().phase() == Battle_Phase::Live && !game().paused() &&
                          !game().battle().g_Radar_Overlay_On;
    if (obj_Ships* const ship = player_ship_on(quad_under_finger()); ship != nullptr && may_pick) {
        Weapon_Selected_Ship = ship;
    }
}

void obj_Board_Controller::refresh_marks()
{
    Refresh_Circle_Array = false;
    if (!is_placing_ship()) {
        Circle_Array = orders.reachable_quads();
        return;
    }
    // Setup marks show where ships may be placed, not where one could move.
    for (const Quad quad : all_quads) {
        Circle_Array.set(quad, is_in_home_waters(game(), quad));
    }
}

bool obj_Board_Controller::is_placing_ship() const
{
    const auto* setup = game().first<obj_Match_Setup>();
    return setup != nullptr && setup->Ship_In_Hand && game().mode() == Screen_Mode::Setup;
}

void obj_Board_Controller::draw(Canvas& canvas)
{
    const auto* reveal = game().first<obj_Ship_UI_Animation>();
    grid.draw_lines(canvas, Circle_Array);
    // With a refresh pending the marks are stale, so the dots are left out until the next step has
    // renewed them. The marked ones also wait for the reveal animation to finish.
    if (!Refresh_Circle_Array) {
        grid.draw_dots(canvas, Circle_Array, reveal == nullptr || !reveal->Still_Working);
    }

    const auto* setup = game().first<obj_Match_Setup>();
    // A selected ship takes precedence, so an empty spot is highlighted only when none is
    // selected.
    if (const obj_Ships* ship = Currently_Selected_ID.get()) {
        draw_route(canvas, *ship);
        highlight.draw(canvas, quad_at(ship->position()));
    } else if (setup != nullptr && setup->Empty_Spot_Selected) {
        highlight.draw(canvas, *setup->Empty_Spot_Selected);
    }
}

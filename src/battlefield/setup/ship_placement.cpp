// How the match setup gets ships onto the board, and which menu each step of that brings up.

#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/setup/build_menu.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/setup/placement_menu.hpp"
#include "battlefield/setup/upgrade_menu.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "units/ships/ship.hpp"
#include "units/spawn.hpp"

#include <algorithm>

namespace {

// Fills just the slots that the hull has, so a bought ship starts with a deck gun in each and the
// rest of the loadout stays empty.
Fleet_Entry new_ship(Kind kind)
{
    Fleet_Entry ship{.kind = kind};
    std::fill_n(ship.guns.begin(), ship_info(kind).gun_slots, Kind::obj_Deck_Gun);
    return ship;
}

} // namespace

void obj_Match_Setup::touch_quad(Quad quad)
{
    if (!Match_Setup_Initialized || !is_in_home_waters(game(), quad)) {
        return;
    }
    if (Ship_In_Hand) {
        // With a ship in hand, a tap on a taken quadrant, or one before the board's timer has
        // passed, does nothing and the ship stays in hand.
        if (board().Timer_Passed && game().battle().Ship_Map[quad] == QUAD_EMPTY) {
            place_ship_in_hand(quad);
            board().clear_selection();
            take_next_carried_ship();
        }
    } else if (obj_Ships* const ship = board().player_ship_on(quad)) {
        select_for_fitting(*ship);
    } else {
        Empty_Spot_Selected = quad;
        board().clear_selection();
        show_build_menu();
    }
}

// The caller must make sure that the account covers the cost, as it is taken off without a check.
void obj_Match_Setup::buy(Kind ship)
{
    game().player1().Scrap -= ship_info(ship).scrap_cost;
    Ship_In_Hand = new_ship(ship);
    place_on_chosen_spot();
    // Still in hand means that no spot was chosen or that it cannot be used yet. Otherwise the
    // ship is already placed and its Upgrade_Menu is up, which a Placement_Menu must not replace.
    if (Ship_In_Hand) {
        show(game().create<Placement_Menu>({}, *this, *Ship_In_Hand));
    }
}

void obj_Match_Setup::take_next_carried_ship()
{
    if (Ship_Queue.empty()) {
        show_build_menu();
        return;
    }
    Ship_In_Hand = Ship_Queue.back();
    Ship_Queue.pop_back();
    show(game().create<Placement_Menu>({}, *this, *Ship_In_Hand));
}

// Does nothing unless a ship, a spot and a ready, unpaused board come together, so it can be
// called at any time.
void obj_Match_Setup::place_on_chosen_spot()
{
    if (Ship_In_Hand && Empty_Spot_Selected && board().Timer_Passed && !game().paused()) {
        select_for_fitting(place_ship_in_hand(*Empty_Spot_Selected));
    }
}

// Needs a ship in hand. Its quadrant is set before spawning, and both the hand and the chosen spot
// are emptied afterwards, so the same ship cannot be placed twice.
obj_Ships& obj_Match_Setup::place_ship_in_hand(Quad quad)
{
    Ship_In_Hand->quad = quad;
    auto& ship = dynamic_cast<obj_Ships&>(spawn_unit(game(), *Ship_In_Hand));
    ship.Im_A_Sucker = Current_Ship_Is_Purchased;
    Ship_In_Hand.reset();
    Empty_Spot_Selected.reset();
    board().Refresh_Circle_Array = true;
    return ship;
}

void obj_Match_Setup::select_for_fitting(obj_Ships& ship)
{
    Empty_Spot_Selected.reset();
    board().Currently_Selected_ID = &ship;
    show(game().create<Upgrade_Menu>({}, *this, ship));
}

// Closes the old menu before the handle moves on, since nothing else here would still reach it.
void obj_Match_Setup::show(Setup_Menu& menu)
{
    if (Menu) {
        Menu->close();
    }
    Menu = &menu;
}

void obj_Match_Setup::show_build_menu()
{
    // A Build_Menu that is already up is kept, so tapping one empty spot after another does not
    // rebuild it.
    if (!game().any<Build_Menu>()) {
        show(game().create<Build_Menu>({}, *this));
    }
}

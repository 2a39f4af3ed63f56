// The match setup: place what was carried over, buy hulls, arm them and start.

#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/setup/build_menu.hpp"
#include "battlefield/setup/gun_selector.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/setup/upgrade_menu.hpp"
#include "campaign/level_record.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "playtest/player/screens.hpp"
#include "playtest/player/shopping.hpp"
#include "units/ships/ship.hpp"

namespace {

/// Where the fleet gathers. Each lost mission makes the player try the next of these.
constexpr std::array<Point, 7> rally_points{
    {{375, 750}, {560, 750}, {375, 860}, {190, 750}, {480, 810}, {270, 810}, {375, 950}}};

/// Large ships cannot move in the first round, so they must not start under the enemy's guns.
double drawback_of(const Game& game, Quad berth)
{
    // Distances run from centre to centre, so a gun counts as a threat up to 75 beyond its surface
    // range.
    constexpr double hull_allowance = 75;
    // The remainder wraps round the seven points: with 8 battles won by player 2, the second point
    // is used.
    const Point rally_point = rally_points.at(game.player2().Battles_Won % rally_points.size());
    double drawback = distance(center_of(berth), rally_point);
    for (const Fleet_Entry& enemy : game.current_level().Ships) {
        for (const std::optional<Kind> gun : enemy.guns) {
            if (gun && distance(center_of(enemy.quad), center_of(berth)) <
                           gun_info(*gun).surface_range + hull_allowance) {
                // Guns add up one by one, so an enemy with three guns in reach costs three quad
                // widths. This is a penalty and not a ban: a threatened berth is still taken when
                // the others lie even farther off.
                drawback += x_Quad_Width;
            }
        }
    }
    return drawback;
}

// Empty when no free quad is left in home waters. On a tie the earlier quad stays, so the answer
// holds steady from call to call while the board is unchanged, which buy_hull relies on.
std::optional<Quad> best_berth(const Game& game)
{
    std::optional<Quad> best;
    for (const Quad quad : all_quads) {
        if (is_in_home_waters(game, quad) && game.battle().Ship_Map[quad] == QUAD_EMPTY &&
            (!best || drawback_of(game, quad) < drawback_of(game, *best))) {
            best = quad;
        }
    }
    return best;
}

// The order matters: next_refit names a ship by its index in this list, and play_setup looks up
// the quad in the same list.
std::vector<Fleet_Entry> placed_fleet(const Game& game)
{
    std::vector<Fleet_Entry> fleet;
    for (const obj_Ships& ship : game.all<obj_Ships>()) {
        fleet.push_back({.kind = ship.kind(), .quad = ship.My_Quad, .guns = ship.Gun_Slot});
    }
    return fleet;
}

// Takes two gestures over separate calls: one selects the berth, and a later one, once the menu is
// there for that same berth, presses the hull's button.
void buy_hull(Game_Rig& rig, Kind hull, Quad berth)
{
    const auto* const menu = rig.game().first<Build_Menu>();
    if (menu == nullptr || rig.game().the<obj_Match_Setup>().Empty_Spot_Selected != berth) {
        rig.tap_quad(berth);
    } else {
        tap_when_ready(rig, menu->button_for(hull));
    }
}

// Makes one gesture per call: first the ship, then the ring of the slot, then the gun. The menu's
// own state tells how far it has got, so a change of ship or slot simply resumes at the right
// step.
void refit_ship(Game_Rig& rig, Quad quad, const Refit& refit)
{
    const auto* const menu = rig.game().first<Upgrade_Menu>();
    if (menu == nullptr || menu->Selected_Ship_ID->My_Quad != quad) {
        rig.tap_quad(quad);
    } else if (menu->Selected_Gun_Slot == refit.slot) {
        // Locked or not: a gun that is on offer unlocks as the finger lifts.
        rig.tap(menu->button_for(refit.gun)->tap_point());
    } else {
        for (const obj_Gun_Selector_Button& ring : rig.game().all<obj_Gun_Selector_Button>()) {
            if (ring.Slot == refit.slot) {
                rig.tap(rig.over(ring.position()));
                return;
            }
        }
    }
}

} // namespace

// Makes at most one gesture and remembers nothing, working out the next step afresh from the game.
// Hulls come before guns because the gun quotas are shares of all the slots in the fleet.
void play_setup(Game_Rig& rig)
{
    const Game& game = rig.game();
    const auto* const setup = game.first<obj_Match_Setup>();
    if (setup == nullptr || !game.the<obj_Board_Controller>().Timer_Passed) {
        return;
    }
    const std::optional<Quad> berth = best_berth(game);
    if (setup->Ship_In_Hand && berth) {
        rig.tap_quad(*berth);
        return;
    }
    if (!setup->shows_panel()) {
        return;
    }
    const std::vector<Fleet_Entry> fleet = placed_fleet(game);
    // With no free berth, a wanted hull is passed over and the refits go ahead, so a full harbour
    // cannot hold up the start.
    if (const std::optional<Kind> hull = next_hull(game.player1(), fleet); hull && berth) {
        buy_hull(rig, *hull, *berth);
    } else if (const std::optional<Refit> refit = next_refit(game.player1(), fleet)) {
        refit_ship(rig, fleet[refit->ship].quad, *refit);
    } else {
        tap_when_ready(rig, setup->OK_Button_ID);
    }
}

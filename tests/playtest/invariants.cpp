/*
 * Looks over the whole game state and throws a std::runtime_error that names the first culprit
 * found. The entry point, check_invariants, goes from checks that hold at any time to those that
 * need a started game, and then picks by screen mode between the rules for a battle and those for
 * the time between battles. Nothing here changes the game.
 */
#include "playtest/invariants.hpp"

#include "ai/driver.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/setup/gun_selector.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/setup/setup_menu.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_controller.hpp"
#include "core/player_records.hpp"
#include "units/ships/ship_kinds.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

[[noreturn]] void fail(const Object& culprit, const std::string& fault)
{
    // The brackets matter: without them the space would be added to the pointer from name(), and
    // move it 32 characters on.
    throw std::runtime_error(typeid(culprit).name() + (' ' + fault));
}

[[noreturn]] void fail(Quad quad, const std::string& fault)
{
    throw std::runtime_error("quadrant " + std::to_string(quad.column) + ',' + std::to_string(quad.row) +
                             ' ' + fault);
}

void check_numbers(const Game& game)
{
    for (const Object& object : game.all<Object>()) {
        // One NaN or infinity among the terms makes the whole sum NaN or infinite, so a single
        // test covers all four.
        if (!std::isfinite(object.x + object.y + object.speed + object.direction())) {
            fail(object, "has no finite position or course");
        }
    }
    for (const Combatant& combatant : game.all<Combatant>()) {
        if (!std::isfinite(combatant.HP)) {
            fail(combatant, "has no finite hit points");
        }
    }
}

void check_resources(const obj_Player1& player)
{
    int least = std::min({player.Scrap, player.Oil, player.EXP, player.Science, player.Scrap_Factory_Scrap,
                          std::ranges::min(player.Weapon_Inventory)});
    // Only the kinds in the tech tree are looked at in the gun inventory.
    for (const Kind type : g_Tech_Tree) {
        least = std::min(least, player.Gun_Inventory[type]);
    }
    if (least < 0) {
        fail(player, "has less than nothing of a resource");
    }
}

/// A carrier's block and an installation's site stay closed after it has been destroyed.
bool stays_closed(const Game& game, Quad quad)
{
    const Quad_Occupant code = game.battle().Ship_Map[quad];
    const std::vector<Fleet_Entry>& sites = game.current_level().Fortified_Guns;
    return code == QUAD_PLAYER1_CARRIER || code == QUAD_PLAYER2_CARRIER ||
           std::ranges::find(sites, quad, &Fleet_Entry::quad) != sites.end();
}

// Checks both ways. Each unit on the board must be named by both maps in its quadrant, and each
// quadrant that is not empty must be held by such a unit or be one that stays closed.
void check_occupancy(const Game& game)
{
    const Battle& battle = game.battle();
    Quad_Map<bool> held;
    for (const Armed_Unit& unit : game.all<Armed_Unit>()) {
        if (battle.Ship_Map_IDs[unit.My_Quad].is(&unit) &&
            battle.Ship_Map[unit.My_Quad] == occupant_code(unit.Player_Side)) {
            // Marked only when both maps agree, so a quadrant whose code is right but whose ID
            // names something else is not held.
            held.set(unit.My_Quad, true);
        } else if (is_on_board(unit.My_Quad) && unit.kind() != Kind::obj_Sub) { // Which dives under others.
            fail(unit.My_Quad, std::string("does not name the ") + typeid(unit).name() + " in it");
        }
    }
    for (const Quad quad : all_quads) {
        if (battle.Ship_Map[quad] != QUAD_EMPTY && !held[quad] && !stays_closed(game, quad)) {
            fail(quad, "is closed with nothing in it");
        }
    }
}

void check_ships_are_afloat(const Game& game)
{
    for (const Warship& ship : game.all<Warship>()) {
        const bool on_board = Rect{0, 0, x_End, y_End}.contains(ship.position());
        // It is a false from scr_Is_Island_Spot that fails, so whatever its name suggests, true is
        // taken to mean that a ship may be there. The position is tested first, so a ship off the
        // board is never looked up.
        if (!on_board || !scr_Is_Island_Spot(game, ship.My_Quad)) {
            fail(ship, "has left the water");
        }
    }
}

template <typename... Kinds>
void check_none_of(const Game& game)
{
    // The pack expands to the first object of each kind, or null where there is none. The casts
    // give them one common type, without which the braces could not form a list.
    for (const Object* const leftover : {static_cast<const Object*>(game.first<Kinds>())...}) {
        if (leftover != nullptr) {
            fail(*leftover, "has outlived its screen");
        }
    }
}

// Stricter than during a battle: here even the quadrants that stays_closed lets pass must be empty
// again.
void check_between_battles(const Game& game)
{
    check_none_of<obj_Battle, obj_Match_Setup, Setup_Menu, obj_Gun_Selector_Button>(game);
    for (const Quad quad : all_quads) {
        if (game.battle().Ship_Map[quad] != QUAD_EMPTY) {
            fail(quad, "is still closed after the battle");
        }
    }
    if (game.phase() != Battle_Phase::None || game.player1().Weapon1 || game.player1().Weapon2) {
        throw std::runtime_error("a battle's phase or power-up has outlived it");
    }
}

} // namespace

void check_invariants(const Game& game)
{
    // Done before the test for a started game, so that it covers the title screen too.
    check_numbers(game);
    if (!game.controller().Game_Started) {
        return;
    }
    check_resources(game.player1());
    // The old screen is torn down on the controller's next step.
    if (game.controller().Initialize) {
        return;
    }
    // The first level is let off, as it may be current while still marked locked.
    if (game.current_level().Level_State == LEVEL_LOCKED && !game.is_current_level(first_level)) {
        fail(game.current_level(), "is current, but locked");
    }
    check_ships_are_afloat(game);
    switch (game.mode()) {
    // Setup has a rule of its own and then falls through to share the occupancy check with the two
    // modes below.
    case Screen_Mode::Setup: check_none_of<AI, obj_Match_Ender>(game); [[fallthrough]];
    case Screen_Mode::Battle:
    case Screen_Mode::Match_End: check_occupancy(game); break;
    default: check_between_battles(game);
    }
}

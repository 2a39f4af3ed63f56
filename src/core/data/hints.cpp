/*
 * Maps each hint to the short text of its popup. The views refer to string literals, so they stay
 * valid for the whole run and a caller has nothing to copy or free.
 */
#include "core/data/hints.hpp"

std::string_view Popup_Content(Hint hint)
{
    // Several texts state game rules as plain numbers. They don't follow the constants: if
    // Fighter_Ready_Cost or Bomber_Ready_Cost moves away from 1 or 3, the fighter and bomber hints
    // must be edited by hand.
    switch (hint) {
    case HINT_DEPLOY_SQUADRON: return "Your deck is loaded. Tap here to deploy the squadron.";
    case HINT_ENEMY_CARRIER: return "This is your target. Destroy the enemy's carrier or base to win.";
    case HINT_FIGHTERS: return "Fighters cost 1 ready point. They shoot down aircraft.";
    case HINT_BOMBERS: return "Bombers cost 3 ready points. They destroy surface targets.";
    case HINT_RESEARCH: return "You have a science point. Tap here to research destroyers.";
    case HINT_BUILD_SHIPS: return "Spend scrap to build destroyers, then place them on the water.";
    case HINT_ENEMY_AA_SHIPS: return "These ships carry only AA guns. They cannot fire on your ships.";
    case HINT_DESTROYER_MOVES: return "Destroyers move up to 2 quadrants a turn. Drag one to move it.";
    case HINT_CRUISERS: return "Cruisers move up to 3 quadrants, but must then cool down.";
    case HINT_UPGRADES: return "You have oil to spend. Tap a technology to upgrade it.";
    case HINT_GUNS_IN_STOCK: return "You have salvaged guns in stock. Select a ship to fit them.";
    case HINT_TAP_CARRIER: return "Tap the carrier to deploy the squadron.";
    case HINT_DECK_GUN: return "The deck gun fires on any ship or aircraft within 1 quadrant.";
    case HINT_BATTLESHIPS: return "Battleships carry 3 guns, move 2 quadrants, then must cool down.";
    case HINT_SAM: return "SAMs intercept both aircraft and rockets.";
    case HINT_ROCKETS: return "Anti-ship rockets fly far, but SAMs can intercept them.";
    case HINT_SHIP_LIMIT: return "Your command level allows 2 ships. Build a second destroyer.";
    case HINT_POWER_UPS: return "Tap a special weapon to use it. Each works once per battle.";
    case HINT_AA_GUN: return "AA guns fire only on aircraft, so keep enemy ships at bay.";
    case HINT_ARTILLERY: return "Artillery hits ships 2 quadrants away, but cannot hit aircraft.";
    case HINT_AIR_ASSAULT: return "Air assault incoming! Deploy fighters to stop it.";
    }
    // A value without a case gets an empty view, whose data() is null. Callers should go by its
    // size and not treat it as a C string.
    return {};
}

/*
 * Numbers the hints and declares the lookup of a hint's text. The numbers run from 1 to 21 without
 * a gap, so the last one also serves as the count.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// Saves know the hints by these numbers.
enum Hint : std::uint8_t {
    HINT_DEPLOY_SQUADRON = 1,
    HINT_ENEMY_CARRIER = 2,
    HINT_FIGHTERS = 3,
    HINT_BOMBERS = 4,
    HINT_RESEARCH = 5,
    HINT_BUILD_SHIPS = 6,
    HINT_ENEMY_AA_SHIPS = 7,
    HINT_DESTROYER_MOVES = 8,
    HINT_CRUISERS = 9,
    HINT_UPGRADES = 10,
    HINT_GUNS_IN_STOCK = 11,
    HINT_TAP_CARRIER = 12,
    HINT_DECK_GUN = 13,
    HINT_BATTLESHIPS = 14,
    HINT_SAM = 15,
    HINT_ROCKETS = 16,
    HINT_SHIP_LIMIT = 17,
    HINT_POWER_UPS = 18,
    HINT_AA_GUN = 19,
    HINT_ARTILLERY = 20,
    HINT_AIR_ASSAULT = 21,
};

// A hint added after the last one has to be named here too.
inline constexpr int Popup_i = HINT_AIR_ASSAULT;

std::string_view Popup_Content(Hint hint);

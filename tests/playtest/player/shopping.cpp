#include "playtest/player/shopping.hpp"

#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "hub/progress.hpp"

#include <algorithm>
#include <cmath>

namespace {

using enum Kind;

constexpr std::array research_order{obj_Destroyer, obj_Distance_Cannon, obj_Cruiser, obj_Battleship,
                                    obj_AA_Gun,    obj_Rocket,          obj_SAM};
constexpr std::array upgrade_order{obj_Deck_Gun, obj_Bomber,    obj_Fighter, obj_Distance_Cannon,
                                   obj_AA_Gun,   obj_Carrier,   obj_Cruiser, obj_Battleship,
                                   obj_Rocket,   obj_Destroyer, obj_SAM};

constexpr std::array hulls_by_preference{obj_Battleship, obj_Cruiser, obj_Destroyer};
constexpr int scrap_for_a_gun = 130;

/// The share of a fleet's gun slots that each better gun may take, in the order in which they are fitted.
struct Gun_Quota {
    Kind gun;
    double share;
};

/// Each lost mission makes the player try the next of these.
constexpr std::array anti_air_shares{0.3, 0.2, 0.0};

std::array<Gun_Quota, 4> gun_quotas(const Game& game)
{
    return {{
        {.gun = obj_SAM, .share = 0.15},
        {.gun = obj_AA_Gun, .share = anti_air_shares.at(game.player2().Battles_Won % anti_air_shares.size())},
        {.gun = obj_Rocket, .share = 0.6},
        {.gun = obj_Distance_Cannon, .share = 0.8},
    }};
}

int armed_price(Kind hull)
{
    return ship_info(hull).scrap_cost + ship_info(hull).gun_slots * scrap_for_a_gun;
}

bool can_get(const obj_Player1& player, Kind gun)
{
    return player.Gun_Inventory[gun] > 0 ||
           (player.owns(gun) && gun_info(gun).buy_scrap_cost <= player.Scrap);
}

int count_guns(const std::vector<Fleet_Entry>& fleet, Kind gun)
{
    int count = 0;
    for (const Fleet_Entry& ship : fleet) {
        count += static_cast<int>(std::ranges::count(ship.guns, gun));
    }
    return count;
}

/// The ship with the most deck guns gives one up, so that each kind of gun is spread over the fleet.
std::optional<Refit> find_slot(const std::vector<Fleet_Entry>& fleet, Kind gun)
{
    const auto deck_guns = [](const Fleet_Entry& ship) {
        return std::ranges::count(ship.guns, obj_Deck_Gun);
    };
    const auto ship = std::ranges::max_element(fleet, {}, deck_guns);
    if (ship == fleet.end() || deck_guns(*ship) == 0) {
        return std::nullopt;
    }
    return Refit{.ship = static_cast<int>(ship - fleet.begin()),
                 .slot = static_cast<int>(std::ranges::find(ship->guns, obj_Deck_Gun) - ship->guns.begin()),
                 .gun = gun};
}

} // namespace

// Science and oil are saved up for the first thing on their lists, and not spent on something further down.
std::optional<Kind> next_technology(const obj_Player1& player)
{
    int science = player.Science;
    for (const Kind type : research_order) {
        if (!player.owns(type) && science-- > 0 && g_Command_Level_Tech(type, player.Command_Level) > 0) {
            return type;
        }
    }
    for (const Kind type : upgrade_order) {
        const int level = player.tech_level(type);
        if (player.owns(type) && level < g_Command_Level_Tech(type, player.Command_Level)) {
            return upgrade_oil_price(type, level) <= player.Oil ? std::optional(type) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<Kind> next_hull(const obj_Player1& player, const std::vector<Fleet_Entry>& fleet)
{
    const int berths = player.ship_limit() - static_cast<int>(fleet.size());
    if (berths <= 0) {
        return std::nullopt;
    }
    // A large hull must leave enough to fill the other berths with destroyers.
    const int kept_back = (berths - 1) * ship_info(obj_Destroyer).scrap_cost;
    for (const Kind hull : hulls_by_preference) {
        const int needed = hull == obj_Destroyer ? ship_info(hull).scrap_cost : armed_price(hull) + kept_back;
        if (player.owns(hull) && needed <= player.Scrap) {
            return hull;
        }
    }
    // The setup insists on a first ship if there is any to be had.
    for (const Kind hull : hulls_by_preference) {
        if (fleet.empty() && player.owns(hull) && ship_info(hull).scrap_cost <= player.Scrap) {
            return hull;
        }
    }
    return std::nullopt;
}

std::optional<Refit> next_refit(const obj_Player1& player, const std::vector<Fleet_Entry>& fleet)
{
    int slots = 0;
    for (const Fleet_Entry& ship : fleet) {
        slots += ship_info(ship.kind).gun_slots;
    }
    for (const auto& [gun, share] : gun_quotas(player.game())) {
        if (can_get(player, gun) && count_guns(fleet, gun) < std::lround(share * slots)) {
            return find_slot(fleet, gun);
        }
    }
    return std::nullopt;
}

int scrap_for_a_full_fleet(const obj_Player1& player)
{
    const int berths = player.ship_limit() - static_cast<int>(player.Ships.size());
    for (const Kind hull : hulls_by_preference) {
        if (player.owns(hull)) {
            return berths *
                   (player.owns(obj_Distance_Cannon) ? armed_price(hull) : ship_info(hull).scrap_cost);
        }
    }
    return 0;
}

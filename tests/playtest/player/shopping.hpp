#pragma once

#include "core/fleet_entry.hpp"

#include <optional>
#include <vector>

class obj_Player1;

// What the scripted player spends its science, oil and scrap on.

/// What to research or upgrade, if it can be paid for now.
std::optional<Kind> next_technology(const obj_Player1& player);

struct Refit {
    int ship; ///< Its place in the fleet, from 0.
    int slot;
    Kind gun;
};

/// The hull to add to the fleet, if there is room and scrap for one.
std::optional<Kind> next_hull(const obj_Player1& player, const std::vector<Fleet_Entry>& fleet);

/// The next deck gun to replace with something better that is in stock or can be paid for.
std::optional<Refit> next_refit(const obj_Player1& player, const std::vector<Fleet_Entry>& fleet);

/// What it would cost to bring the carried fleet up to strength.
int scrap_for_a_full_fleet(const obj_Player1& player);

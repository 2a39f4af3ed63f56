#pragma once

#include "battlefield/board.hpp"
#include "core/kinds.hpp"

#include <array>
#include <optional>

/// The gun in each of a unit's three slots.
using Gun_Loadout = std::array<std::optional<Kind>, 3>;

/// One ship or installation of a fleet table.
struct Fleet_Entry {
    Kind kind;
    Quad quad{1, 1};
    Gun_Loadout guns;
    double hit_points = 1;
};

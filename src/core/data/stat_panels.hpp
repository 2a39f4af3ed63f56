#pragma once

#include <array>
#include <optional>

/// One line of a technology's panel in the Arms Race.
struct Stat_Row {
    const char* label;
    std::optional<double> bar_maximum; ///< Without one the value is printed as a number.
};

inline constexpr std::array<Stat_Row, 5> Gun_Stat{{
    {.label = "Range", .bar_maximum = 350},
    {.label = "Surface Damage", .bar_maximum = 200},
    {.label = "Air Damage", .bar_maximum = 200},
    {.label = "Shots"},
    {.label = "Inventory"},
}};

inline constexpr std::array<Stat_Row, 4> Plane_Stat{{
    {.label = "HP", .bar_maximum = 200},
    {.label = "Damage", .bar_maximum = 200},
    {.label = "Ammo"},
    {.label = "Ready Cost"},
}};

inline constexpr std::array<Stat_Row, 5> Ship_Stat{{
    {.label = "HP", .bar_maximum = 2500},
    {.label = "Moves"},
    {.label = "Cooldown"},
    {.label = "Scrap Cost"},
    {.label = "Gun Slots"},
}};

inline constexpr std::array<Stat_Row, 3> Carrier_Stat{{
    {.label = "HP", .bar_maximum = 2500},
    {.label = "Ready Rate"},
    {.label = "Scrap"},
}};

/*
 * Declares what is shown of a power-up and its lookup by number.
 */
#pragma once

#include "core/kinds.hpp"

struct Sprite;

// The last power-up's number, used as the table's size.
inline constexpr int Weapon_i = WEAPON_SCRAP_FACTORY;

struct Power_Up_Info {
    const char* Weapon_Name;
    const Sprite* Weapon_Sprite;
    const char* Weapon_Description;
};

const Power_Up_Info& power_up_info(Power_Up power_up);

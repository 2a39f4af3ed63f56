/*
 * Keeps a constant table of the power-ups' names, icons and descriptions, and finds a row by the
 * power-up's number.
 */
#include "core/data/power_ups.hpp"

#include "assets.hpp"

#include <array>

namespace {

// The rows follow the numbers of Power_Up, so reordering them would give power-ups each other's
// texts.
constexpr std::array<Power_Up_Info, Weapon_i> power_ups{{
    {"Ship Repair", &spr_Repair_Icon, "Initiate repairs on any ship"},
    {"Afterburner", &spr_Afterburner_Icon,
     "All airplanes engage afterburner and increase speed for 3 seconds"},
    {"Firebomb", &spr_Firebomb_Icon, "Next bomb dropped is a firebomb"},
    {"Decoy Flares", &spr_Flares_Icon, "All planes release decoy flares to divert incoming missiles"},
    {"MOAB", &spr_MOAB_Icon, "Next bomb dropped is a MOAB"},
    {"Scrap Rebuilder", &spr_Scrap_Icon,
     "Converts wreckage of enemy ships into scrap which you can use to build ships and guns before battles."},
    {"Scrap Factory", &spr_Factory_Icon,
     "Salvages twice the scrap after a battle, and stores the extra until you refine it."},
}};

} // namespace

const Power_Up_Info& power_up_info(Power_Up power_up)
{
    // Power-up 1 is at index 0. A number outside the table throws std::out_of_range.
    return power_ups.at(power_up - 1);
}

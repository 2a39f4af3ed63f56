#pragma once

#include "core/game.hpp"
#include "units/waypoint_list.hpp"

/// What a squadron of either side shares with its aircraft.
class Squadron_Record : public obj_Battle {
public:
    /// The points that its aircraft fly, every one of them, before they turn to land.
    Waypoint_List route;

    bool Taking_Off = false; ///< From the launch of a wave until one of its aircraft is in the air.
    int Aircraft_Count = 0;
    bool Deploying_Aircraft = false;
    bool All_Deployed = false;
};

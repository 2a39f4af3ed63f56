#pragma once

#include <cstdint>

/// The flight plan of an enemy squadron.
enum class Squadron_Strategy : std::uint8_t {
    Defense_Grid,
    Defense_1_2,
    Attack,
    Attack_Left,
    Attack_Right,
    Respond_Left,
    Respond_Middle,
    Respond_Right,
    Air_Support,
    Bomber_Raid,
    Bomber_Raid_Then_Carrier,
    Bomber_Raid_And_Air_Support,
    Advancing_Line,
};

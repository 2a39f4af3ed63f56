#pragma once

#include "ai/strategy.hpp"

#include <array>
#include <span>

class obj_AI_Carrier;

/// The ready points at which an order gains a bomber.
struct Bomber_Threshold {
    double ready = 0;
    bool inclusive = false;
};

constexpr Bomber_Threshold above(double ready)
{
    return {.ready = ready, .inclusive = false};
}

constexpr Bomber_Threshold at_least(double ready)
{
    return {.ready = ready, .inclusive = true};
}

inline constexpr std::array attack_bombers{above(4), above(9), above(12)};
inline constexpr std::array raid_bombers{at_least(3), at_least(6)};

/// How the enemy spends its ready points on a strategy: bombers first, then fighters out of the rest.
struct Sizing_Rule {
    Squadron_Strategy strategy;
    std::span<const Bomber_Threshold> bombers;
    int fighter_percent = 0;
    bool free_fighters = false;
};

using Sizing_Rules = std::span<const Sizing_Rule>;

extern const Sizing_Rules early_sizing; ///< Of worlds 1 and 2.
extern const Sizing_Rules late_sizing;  ///< Of worlds 3 and 4.

/// Orders and pays for the strategy's aircraft, by the level's own rule if it has one and else by the
/// shared one, and notes on the carrier that such a squadron is in the air.
void order_squadron(obj_AI_Carrier& carrier, Squadron_Strategy strategy, Sizing_Rules own,
                    Sizing_Rules shared);

/// The order of the opening levels: one fighter in the simulator and none on the mission, for all its points.
void order_token_squadron(obj_AI_Carrier& carrier, Squadron_Strategy strategy);

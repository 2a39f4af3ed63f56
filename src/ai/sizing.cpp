/*
 * Spends the enemy carrier's ready points on aircraft for a chosen strategy. order_squadron finds
 * the rule, buys bombers by thresholds, turns a percentage of the remaining points into fighters
 * and raises the carrier's flag for that kind of squadron. All the state lives on the carrier:
 * Ready is the purse, and the two To_Deploy counts are the order.
 */
#include "ai/sizing.hpp"

#include "core/data/balance.hpp"
#include "units/carriers/enemy_carrier.hpp"

#include <algorithm>
#include <stdexcept>

using enum Squadron_Strategy;

namespace {

// The rules keep only a span over this array, so it needs static storage. Both limits are
// inclusive: exactly 8 points order two bombers, 7 order one.
constexpr std::array long_raid_bombers{at_least(4), at_least(8)};

// There is no row for the flanking attacks, the two longer raids, Advancing_Line or Defense_1_2. A
// level that picks one of them must bring its own rule, or rule_for throws.
constexpr auto early_rules = std::to_array<Sizing_Rule>({
    {.strategy = Defense_Grid, .fighter_percent = 30},
    {.strategy = Attack, .bombers = attack_bombers, .fighter_percent = 100},
    {.strategy = Respond_Left, .fighter_percent = 70},
    {.strategy = Respond_Middle, .fighter_percent = 70},
    {.strategy = Respond_Right, .fighter_percent = 70},
    {.strategy = Air_Support, .fighter_percent = 70},
    {.strategy = Bomber_Raid, .bombers = raid_bombers, .fighter_percent = 50},
});

// Defense_1_2 is the one strategy without a row, so it needs a rule of the level's own here too.
constexpr auto late_rules = std::to_array<Sizing_Rule>({
    {.strategy = Defense_Grid, .fighter_percent = 80},
    {.strategy = Attack, .bombers = attack_bombers, .fighter_percent = 80},
    {.strategy = Attack_Left, .bombers = attack_bombers, .fighter_percent = 80},
    {.strategy = Attack_Right, .bombers = attack_bombers, .fighter_percent = 80},
    {.strategy = Respond_Left, .fighter_percent = 70},
    {.strategy = Respond_Middle, .fighter_percent = 70},
    {.strategy = Respond_Right, .fighter_percent = 70},
    {.strategy = Air_Support, .fighter_percent = 90},
    {.strategy = Bomber_Raid, .bombers = raid_bombers, .fighter_percent = 50},
    {.strategy = Bomber_Raid_Then_Carrier, .bombers = long_raid_bombers, .fighter_percent = 50},
    {.strategy = Bomber_Raid_And_Air_Support, .bombers = long_raid_bombers, .fighter_percent = 80},
    {.strategy = Advancing_Line, .fighter_percent = 80},
});

// The first match wins, so a level's rule hides the shared one entirely; fields are not merged.
// The result refers into the table, which must outlive its use.
const Sizing_Rule& rule_for(Squadron_Strategy strategy, Sizing_Rules own, Sizing_Rules shared)
{
    for (const Sizing_Rules rules : {own, shared}) {
        if (const auto rule = std::ranges::find(rules, strategy, &Sizing_Rule::strategy);
            rule != rules.end()) {
            return *rule;
        }
    }
    throw std::logic_error("a level chose a strategy that it has no sizing rule for");
}

// Every threshold is tested against the same balance, because the cost is taken only after the
// loop. With attack_bombers, 10 points pass 4 and 9 but not 12, which makes two bombers. The
// charge covers the whole count, so Bombers_To_Deploy should be zero on entry.
void order_bombers(obj_AI_Carrier& carrier, std::span<const Bomber_Threshold> thresholds)
{
    for (const Bomber_Threshold threshold : thresholds) {
        if (threshold.inclusive ? carrier.Ready >= threshold.ready : carrier.Ready > threshold.ready) {
            ++carrier.Bombers_To_Deploy;
        }
    }
    carrier.Ready -= Bomber_Ready_Cost * carrier.Bombers_To_Deploy;
}

// The cast drops the fraction: 7 points at 70 percent give 4.9, so 4 fighters are ordered and 3
// points remain.
void order_fighters(obj_AI_Carrier& carrier, const Sizing_Rule& rule)
{
    // Points below zero buy nothing: they stay as a debt against the next income.
    carrier.Fighters_To_Deploy = std::max(0, static_cast<int>(carrier.Ready * rule.fighter_percent / 100));
    if (!rule.free_fighters) {
        carrier.Ready -= carrier.Fighters_To_Deploy;
    }
}

void note_airborne(obj_AI_Carrier& carrier, Squadron_Strategy strategy)
{
    // Related strategies share one flag. There is no default, so a new strategy without a case
    // would raise none.
    switch (strategy) {
    case Defense_Grid:
    case Defense_1_2: carrier.Defensive_Grid_Deployed = true; break;
    case Attack:
    case Attack_Left:
    case Attack_Right: carrier.Attack_Squad_Deployed = true; break;
    case Respond_Left:
    case Respond_Middle:
    case Respond_Right: carrier.Response_Squad_Deployed = true; break;
    case Air_Support: carrier.Air_Support_Deployed = true; break;
    case Bomber_Raid:
    case Bomber_Raid_Then_Carrier:
    case Bomber_Raid_And_Air_Support: carrier.Bomber_Raid_Deployed = true; break;
    case Advancing_Line: carrier.Advancing_Line_Deployed = true; break;
    }
}

} // namespace

// constinit guarantees that these spans are set at compile time, so static tables elsewhere can
// use them whatever the initialization order.
constinit const Sizing_Rules early_sizing = early_rules;
constinit const Sizing_Rules late_sizing = late_rules;

void order_squadron(obj_AI_Carrier& carrier, Squadron_Strategy strategy, Sizing_Rules own,
                    Sizing_Rules shared)
{
    const Sizing_Rule& rule = rule_for(strategy, own, shared);
    if (!rule.bombers.empty()) {
        order_bombers(carrier, rule.bombers);
    }
    order_fighters(carrier, rule);
    note_airborne(carrier, strategy);
}

void order_token_squadron(obj_AI_Carrier& carrier, Squadron_Strategy strategy)
{
    carrier.Bombers_To_Deploy = 0;
    carrier.Fighters_To_Deploy = carrier.game().scr_Mission_True() ? 0 : 1;
    // Clears a debt as well as savings. The flag below is raised even if no fighter was ordered.
    carrier.Ready = 0;
    note_airborne(carrier, strategy);
}

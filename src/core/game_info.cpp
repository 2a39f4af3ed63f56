/*
 * Draws each campaign's replay rewards and runs the pulsing highlight colour. on_create reseeds
 * the random generator before filling the reward table, which Levels_Mission_Reward then reads by
 * level; step moves a counter between 0 and 15 and blends UI_Juicy from it.
 */
#include "core/game_info.hpp"

#include "campaign/level_order.hpp"
#include "core/ui/style.hpp"

namespace {

constexpr int pulse_steps = 15;
constexpr int one_science_reward_in = 5;

/// Oil, scrap or experience, but never what the neighbouring level pays.
Reward_Kind scr_Reward_Recursion(Random& random, std::optional<Reward_Kind> previous)
{
    Reward_Kind reward{};
    do {
        // For the first level drawn, previous is empty and equals no reward, so the first pick
        // stands; after Oil, it redraws until Scrap or EXP comes.
        reward = random.choose({Reward_Kind::Oil, Reward_Kind::Scrap, Reward_Kind::EXP});
    } while (reward == previous);
    return reward;
}

Power_Up random_power_up(Random& random, int world)
{
    switch (world) {
    case 1: return WEAPON_SHIP_REPAIR;
    case 2: return random.choose({WEAPON_SHIP_REPAIR, WEAPON_AFTERBURNER, WEAPON_FIREBOMB});
    case 3: return random.choose({WEAPON_FIREBOMB, WEAPON_DECOY_FLARES});
    default: return random.choose({WEAPON_DECOY_FLARES, WEAPON_MOAB});
    }
}

} // namespace

const Replay_Rewards& obj_Game_Info::Levels_Mission_Reward(Level_Kind level) const
{
    // Positions start at 1, so obj_lvl_1_2, position 2, reads index 1.
    return replay_rewards.at(scr_Levels_Array_Lookup(level) - 1);
}

void obj_Game_Info::on_create()
{
    persistent = true;
    game().reseed();
    draw_replay_rewards();
}

void obj_Game_Info::step()
{
    // Without the cast, integer division would give 0 for each count from 0 to 14.
    UI_Juicy = mix(UI_WhitishBlue, colors::white, static_cast<double>(Juicy_Whiteness) / pulse_steps);

    // The pulse rests on white for a second frame as it turns.
    if (Juicy_Up && Juicy_Whiteness == pulse_steps) {
        Juicy_Up = false;
    } else {
        Juicy_Whiteness += Juicy_Up ? 1 : -1;
        Juicy_Up = Juicy_Up || Juicy_Whiteness == 0;
    }
}

void obj_Game_Info::draw_replay_rewards()
{
    Random& random = game().random;
    std::optional<Reward_Kind> previous;
    // Runs from level 21 down, so previous holds the first reward of the level after.
    for (int position = Levels_Array_i; position >= 1; --position) {
        Replay_Rewards& rewards = replay_rewards[position - 1];
        rewards.first = scr_Reward_Recursion(random, previous);
        previous = rewards.first;

        if (random.integer(1, one_science_reward_in) == 1) {
            rewards.second = Reward_Kind::Science;
        } else {
            rewards.second = Reward_Kind::Weapon;
            rewards.weapon = random_power_up(random, scr_World(level_at(position)));
        }
    }
}

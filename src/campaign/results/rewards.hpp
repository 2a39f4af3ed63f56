#pragma once

#include "core/data/campaign_tables.hpp"
#include "core/kinds.hpp"

#include <optional>
#include <vector>

class Game;
class Level_Record;

/// What one battle has earned. The results screen shows it, and only the commit pays it.
struct Match_Rewards {
    int Match_End_Scrap = 0; ///< What is left for the account after the factory's share.
    int Factory_Scrap = 0;
    int Match_End_Oil = 0;
    int Match_End_EXP = 0;

    std::optional<int> Consolation_Scrap;
    std::optional<Kind> Consolation_Gun; ///< For a lost mission, or for a replay's third star.
    std::vector<Kind> Dropped_Guns;

    std::optional<Reward_Kind> Mission_Reward1; ///< Only a replay that met its objective has one.
    std::optional<Reward_Kind> Mission_Reward2; ///< Only the third star brings one.
    std::optional<Power_Up> power_up_prize;     ///< Which one, when that reward is a power-up.

    bool objective_met() const { return Mission_Reward1.has_value(); }
};

/// The rewards of the current level's first play.
Match_Rewards scr_Match_End_Mission_Initialize(Game& game, Side winner);

/// The rewards of a simulator replay of the current level.
Match_Rewards scr_Match_End_Objective_Initialize(Game& game, Side winner);

/// Rolls for one gun of a wreck. True if it was salvaged, and is now the last of the dropped guns.
bool scr_Get_Gun(Game& game, Match_Rewards& rewards, Kind gun);

/// Decides whether the mission just fought earns the enemy a level-up.
void roll_enemy_level_up(Game& game, Side winner);

/// What is left of `scrap` at this point of the campaign, before the Scrap Factory's share.
int scr_Scrap_Nurf(const Game& game, int scrap);

// What a simulator replay of a level pays, by the kind of its first reward.
int scr_Obj_Scrap_Reward(const Level_Record& level);
int scr_Obj_Oil_Reward(const Level_Record& level);
int scr_Obj_EXP_Reward(const Level_Record& level);

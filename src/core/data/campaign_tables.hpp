#pragma once

#include "core/kinds.hpp"

#include <optional>
#include <string>

struct Sound;

/// What a replay must achieve to earn a star. The code and the limit decide, whatever the text says.
struct Star_Objective {
    const char* text;
    Objective_Code code;
    int limit; ///< For the codes that count something: the objective fails above it.
};

/// What winning a level pays and brings about, and what is played there.
struct Level_Settings {
    int Oil_Reward = 0;
    int Science = 0;
    int EXP = 0;
    std::optional<Kind> Forced_Upgrade; ///< The enemy's next level-up. Without one it is drawn at random.
    std::optional<int> Next_World;
    int Minimum_Scrap = 0;
    const Sound* Song = nullptr;
};

struct Campaign_Level {
    const char* Mission_Name; ///< Its number inside the world.
    Star_Objective second_star;
    Star_Objective third_star;
};

const Campaign_Level& campaign_level(Level_Kind level);
const Level_Settings& level_settings(Level_Kind level);

/// The one sentence that sets the scene for a level's first play.
std::string level_briefing(Level_Kind level, Difficulty_Level difficulty);

enum class Reward_Kind : std::uint8_t { Oil, Scrap, EXP, Weapon, Science };

/// What the stars of a level's replays pay.
struct Replay_Rewards {
    Reward_Kind first = Reward_Kind::Oil;      ///< Oil, scrap or experience.
    Reward_Kind second = Reward_Kind::Science; ///< A power-up or science.
    std::optional<Power_Up> weapon;            ///< The power-up, when the second reward is one.
};

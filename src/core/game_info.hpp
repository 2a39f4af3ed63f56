#pragma once

#include "core/data/campaign_tables.hpp"
#include "core/data/hints.hpp"
#include "core/data/messages.hpp"
#include "core/game.hpp"

#include <array>

/// What differs from one campaign to the next. What never does is in `core/data/`.
class obj_Game_Info : public Game_Object {
public:
    explicit obj_Game_Info(Difficulty_Level difficulty) : Difficulty(difficulty) {}

    const Difficulty_Level Difficulty;
    Level_Kind g_Current_Level = Level_Kind::obj_lvl_1_1;

    // Indexed by the hint's and the message's number.
    std::array<bool, Popup_i + 1> Popup_Sent{};
    std::array<bool, Message_i + 1> Message_Sent{};

    // What loading left to the saves that follow.
    bool save_is_off_limits = false;       ///< It could not be read, so this campaign must not replace it.
    bool older_file_awaits_backup = false; ///< It becomes the backup once a save has succeeded.

    /// The pulsing highlight colour.
    Color UI_Juicy = colors::white;

    /// Drawn anew whenever a campaign is started or loaded.
    const Replay_Rewards& Levels_Mission_Reward(Level_Kind level) const;

private:
    void on_create() override;
    void step() override;

    void draw_replay_rewards();

    std::array<Replay_Rewards, Levels_Array_i> replay_rewards;
    int Juicy_Whiteness = 0;
    bool Juicy_Up = true;
};

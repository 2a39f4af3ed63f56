/*
 * Checks what Game_Info and the player records hold at the start of a campaign: the replay rewards
 * drawn for each level, the pulsing highlight colour, and the start and texts that depend on the
 * difficulty. Loading or starting a game through the rig fills this data, and the tests then read
 * it without fighting any battle.
 */
#include "core/game_info.hpp"

#include "campaign/level_order.hpp"
#include "core/player_records.hpp"
#include "core/ui/style.hpp"
#include "support/game_rig.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Game_Info, NeighbouringLevelsPayDifferentlyAndPowerUpsFitTheirWorld)
{
    // One list for each world. Worlds count from 1, so the lookup below subtracts one.
    const std::array<std::vector<Power_Up>, 4> offered{{
        {WEAPON_SHIP_REPAIR},
        {WEAPON_SHIP_REPAIR, WEAPON_AFTERBURNER, WEAPON_FIREBOMB},
        {WEAPON_FIREBOMB, WEAPON_DECOY_FLARES},
        {WEAPON_DECOY_FLARES, WEAPON_MOAB},
    }};
    // Several seeds, because a single draw could satisfy the rules by luck.
    for (const std::uint64_t seed : {1, 2, 3}) {
        Game_Rig rig({.seed = seed});
        rig.load_game();
        // Empty at first, and a reward never equals an empty optional, so the first level passes
        // without a neighbour.
        std::optional<Reward_Kind> previous;
        for (int position = 1; position <= Levels_Array_i; ++position) {
            const Replay_Rewards& rewards = rig.game().info().Levels_Mission_Reward(level_at(position));
            EXPECT_NE(rewards.first, previous) << position;
            previous = rewards.first;

            const auto& choices = offered.at(scr_World(level_at(position)) - 1);
            // A power-up reward must match exactly one entry of its world's list; any other reward
            // must carry no power-up from that list.
            EXPECT_EQ(std::ranges::count(choices, rewards.weapon),
                      rewards.second == Reward_Kind::Weapon ? 1 : 0)
                << position;
        }
    }
}

TEST(Game_Info, TheHighlightPulsesEveryThirtyOneFramesAndRestsOnWhite)
{
    Game_Rig rig;
    rig.load_game();
    std::vector<Color> colours;
    // Two full pulses of 31 frames, so the second can be compared with the first.
    for (int frame = 0; frame < 62; ++frame) {
        rig.step();
        colours.push_back(rig.game().info().UI_Juicy);
    }
    EXPECT_TRUE(std::equal(colours.begin(), colours.begin() + 31, colours.begin() + 31));
    // Over two pulses, four white frames mean two in each pulse, and the blue turns up once in
    // each.
    EXPECT_EQ(std::ranges::count(colours, colors::white), 4);
    EXPECT_EQ(std::ranges::count(colours, UI_WhitishBlue), 2);
}

TEST(Game_Info, HardChangesTheEnemysStartAndTheTextsThatSpeakOfIt)
{
    struct Case {
        Difficulty_Level difficulty;
        int enemy_level;
        const char* escorts;
        bool announces_hard;
    };
    for (const Case& expected :
         {Case{DIFFICULTY_EASY, 0, " 3 ", true}, Case{DIFFICULTY_HARD, 1, " 4 ", false}}) {
        Game_Rig rig;
        rig.new_game(expected.difficulty);
        const obj_Player2& enemy = rig.game().player2();
        // Of the levels checked here, only the fighter's depends on the difficulty; the others
        // must be equal in both cases.
        EXPECT_EQ(enemy.tech_level(Kind::obj_Fighter), expected.enemy_level);
        EXPECT_EQ(enemy.tech_level(Kind::obj_AA_Gun), 2);
        EXPECT_EQ(enemy.tech_level(Kind::obj_Carrier), 0);
        EXPECT_TRUE(enemy.owns(Kind::obj_Destroyer));
        EXPECT_FALSE(rig.game().player1().owns(Kind::obj_Destroyer));

        // The spaces around the digit keep it from matching inside a longer number. On hard this
        // level fields one more ship, which the briefing has to reflect.
        EXPECT_NE(level_briefing(Level_Kind::obj_lvl_2_3, expected.difficulty).find(expected.escorts),
                  std::string::npos);
        const std::string_view closing = story_message(closing_message, expected.difficulty).Message_Content;
        EXPECT_EQ(closing.find("Hard mode") != std::string_view::npos, expected.announces_hard);
    }
}

} // namespace

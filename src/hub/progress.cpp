/*
 * Holds the rules of growth between battles: ranks from experience, research and upgrades for the
 * player, level-ups for the enemy, and the score that compares the two. The functions work
 * directly on the player records and keep no state of their own. Research and upgrades refresh
 * both stored scores after changing a record, since other code reads `AR_Score` rather than
 * computing it. They do not check whether the player can pay, so callers must do that first.
 */
#include "hub/progress.hpp"

#include "assets.hpp"
#include "campaign/level_record.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using enum Kind;

constexpr std::array<std::string_view, 6> rank_titles{"LIEUTENANT", "COMMANDER", "CAPTAIN",
                                                      "COMMODORE",  "ADMIRAL",   "PRESIDENT"};

/// Each level that a type already has makes the next one this much dearer.
constexpr int upgrade_surcharge_percent = 15;

struct Prerequisite {
    Kind type;
    Kind needs;
};

// A type has at most one direct prerequisite here, but they form chains: the SAM needs the AA gun,
// which needs the destroyer.
constexpr std::array<Prerequisite, 4> prerequisites{{
    {.type = obj_AA_Gun, .needs = obj_Destroyer},
    {.type = obj_SAM, .needs = obj_AA_Gun},
    {.type = obj_Distance_Cannon, .needs = obj_AA_Gun},
    {.type = obj_Cruiser, .needs = obj_Destroyer},
}};

// The arms-race score.
constexpr int points_for_a_rank_or_world = 5;
constexpr int points_for_a_type = 5;
constexpr int points_for_a_level = 4;
// Taken off every score, so a side with no standing and no technology is at -20.
constexpr int score_baseline = 20;

// Bounds the random search, which might otherwise never end once the enemy lags in nothing that
// can be drawn.
constexpr int most_candidate_draws = 22;

// The pool depends on the world. In the first two worlds the deck gun and the fighter are listed
// twice, which makes each of them twice as likely as the bomber or the destroyer.
Kind draw_candidate(Random& random, int world)
{
    if (world <= 2) {
        return random.choose(
            {obj_Deck_Gun, obj_Fighter, obj_Bomber, obj_Destroyer, obj_Deck_Gun, obj_Fighter});
    }
    if (world == 3) {
        return random.choose({obj_Deck_Gun, obj_Fighter, obj_Bomber, obj_Distance_Cannon, obj_AA_Gun,
                              obj_Cruiser, obj_Destroyer});
    }
    return random.choose(
        {obj_Battleship, obj_SAM, obj_Rocket, obj_Carrier, obj_Bomber, obj_Distance_Cannon, obj_Cruiser});
}

/// Something that the enemy still lags in, if one turns up; otherwise whatever was drawn last.
Kind draw_enemy_upgrade(Game& game)
{
    const obj_Player2& enemy = game.player2();
    const int world = std::min(enemy.World, last_world);
    for (int draws = 1;; ++draws) {
        const Kind candidate = draw_candidate(game.random, world);
        // The limit is tested first, so the last draw is accepted whether or not the enemy lags in
        // it.
        if (draws == most_candidate_draws ||
            enemy.tech_level(candidate) < g_World_Tech(candidate, world, game.info().Difficulty)) {
            return candidate;
        }
    }
}

} // namespace

int scr_XP_Command_Level(int EXP)
{
    // Counts the thresholds that are at or below `EXP`, so reaching one exactly is enough. With
    // thresholds of 100 and 250, an EXP of 99 gives 0, 100 gives 1 and 250 gives 2. The table must
    // be in ascending order.
    return static_cast<int>(std::ranges::upper_bound(g_Command_Level_EXP, EXP) - g_Command_Level_EXP.begin());
}

double scr_EXP_Percent(int command_level, double EXP)
{
    // Rank 0 has no threshold of its own and starts from zero. With thresholds of 100 and 250, an
    // EXP of 175 at rank 1 is 75 of 150, or 50 percent. The rank must have a next threshold,
    // otherwise `at` throws.
    const int lower = command_level > 0 ? g_Command_Level_EXP.at(command_level - 1) : 0;
    return (EXP - lower) / (g_Command_Level_EXP.at(command_level) - lower) * 100;
}

std::string_view rank_title(int command_level)
{
    return rank_titles.at(command_level);
}

Rank_Privileges privileges_of_rank(int command_level)
{
    Rank_Privileges privileges{.Ship_Limit = g_Command_Level_Ship_Limit.at(command_level)};
    // The lowest rank has none below it to compare with, so its novelty is stated outright.
    if (command_level == 0) {
        privileges.Newly_Available_Tech = {obj_Destroyer};
        return privileges;
    }
    // Compares each type's level cap with that of the rank below. A cap that rises from 0 makes
    // the type new, a cap that rises from above 0 is a higher limit, and an unchanged one is left
    // out. The tree is walked backwards, which sets the order of both lists.
    for (auto type = g_Tech_Tree.rbegin(); type != g_Tech_Tree.rend(); ++type) {
        const int old_cap = g_Command_Level_Tech(*type, command_level - 1);
        const int cap = g_Command_Level_Tech(*type, command_level);
        if (old_cap == 0 && cap > 0) {
            privileges.Newly_Available_Tech.push_back(*type);
        } else if (old_cap < cap) {
            privileges.New_Upgrade_Limits.push_back({*type, cap});
        }
    }
    return privileges;
}

int upgrade_oil_price(Kind type, int level)
{
    // Multiplies before dividing to keep the integer precision, then rounds down. A base price of
    // 50 costs 50 at level 0, 57 at level 1 (from 57.5) and 65 at level 2. The surcharge is
    // linear, not compounded.
    return scr_Lookup(type).oil_price * (100 + upgrade_surcharge_percent * level) / 100;
}

// Both ownership of the prerequisite and a rank that allows the type are needed, so this has to
// run again after either changes. Marks are only set, never taken back.
void scr_Assess_Tech_Tree(obj_Player1& player)
{
    for (const auto& [type, needs] : prerequisites) {
        if (player.owns(needs) && g_Command_Level_Tech(type, player.Command_Level) > 0) {
            player.My_Tech_Tree[type].prerequisite_met = true;
        }
    }
}

void scr_AR_New_Tech(Game& game, Kind type)
{
    obj_Player1& player = game.player1();
    --player.Science;
    // Ownership comes before the assessment, because the new type may itself be the prerequisite
    // of another.
    player.My_Tech_Tree[type].owned = true;
    scr_Assess_Tech_Tree(player);
    refresh_arms_race_scores(game);
    game.play_if_sound_on(snd_Upgrade_AR);
}

void scr_AR_Upgrade_Tech(Game& game, Kind type)
{
    obj_Player1& player = game.player1();
    // Paid before the level rises, since the price depends on the level being left.
    player.Oil -= upgrade_oil_price(type, player.tech_level(type));
    ++player.My_Tech_Tree[type].level;
    refresh_arms_race_scores(game);
    game.play_if_sound_on(snd_Upgrade_AR);
    game.play_if_sound_on(snd_Upgrade_Real);
}

// The player's standing is the rank, the enemy's is the number of worlds behind it. A player of
// rank 2 with three types at level 1 scores 10 - 20 + 15 + 12 = 17. The carrier is left out for
// both sides.
int scr_Set_AR_Points(const Game& game, Side side)
{
    const Player_Record& record = game.player(side);
    const int standing = side == Side::Player1 ? game.player1().Command_Level : game.player2().World - 1;
    int score = standing * points_for_a_rank_or_world - score_baseline;
    for (const Kind type : g_Tech_Tree) {
        if (type != obj_Carrier) {
            score +=
                (record.owns(type) ? points_for_a_type : 0) + record.tech_level(type) * points_for_a_level;
        }
    }
    return score;
}

void refresh_arms_race_scores(Game& game)
{
    for (const Side side : {Side::Player1, Side::Player2}) {
        game.player(side).AR_Score = scr_Set_AR_Points(game, side);
    }
}

// A level may dictate the type; otherwise one is drawn. A dictated type that the enemy lacks is
// granted without a level, and in other cases the level rises by one. At the highest level nothing
// rises, yet the debt is cleared and the type is still returned.
Kind scr_Player2_Levelups(Game& game)
{
    obj_Player2& enemy = game.player2();
    const std::optional<Kind> forced = game.current_level().Forced_Upgrade;
    const Kind type = forced ? *forced : draw_enemy_upgrade(game);
    Tech_Record& tech = enemy.My_Tech_Tree[type];
    if (forced && !tech.owned) {
        tech.owned = true;
    } else if (tech.level < highest_tech_level) {
        ++tech.level;
    }
    enemy.Need_Level_Up = false;
    return type;
}

void scr_Factory_Refine(Game& game)
{
    obj_Player1& player = game.player1();
    if (player.Scrap_Factory_Scrap > 0) {
        // Emptying the store and adding its content are one step, so the same scrap cannot be paid
        // out twice.
        player.Scrap += std::exchange(player.Scrap_Factory_Scrap, 0);
        game.play_if_sound_on(snd_Scrap);
    }
}

bool world_1_is_finished(const Game& game)
{
    const Level_Record* const last = game.find_level(Level_Kind::obj_lvl_1_5);
    // A level without a record counts as unfinished.
    return last != nullptr && last->Level_State == LEVEL_COMPLETE;
}

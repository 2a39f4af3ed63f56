/*
 * Rates the player against the current level by valuing scrap and ships in scrap, weighting the
 * sum by the arms-race scores and dividing by what the level asks for.
 */
#include "hub/mission_control/readiness.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"

namespace {

/// How many times a level's minimum scrap makes a fleet fully ready, by world.
constexpr std::array<double, last_world> scrap_multiples{2, 3, 3.5, 4};

int scr_Fleet_Readiness(const obj_Player1& player)
{
    int price = 0;
    for (const Fleet_Entry& ship : player.Ships) {
        price += ship_info(ship.kind).scrap_cost;
    }
    return price;
}

double scr_AR_Readiness(const Game& game)
{
    const double own_score = game.player1().AR_Score;
    const double enemy_score = game.player2().AR_Score;
    // Equal scores give 1, twice the enemy's score gives 1.4 and half of it 0.8. A zero on either
    // side counts as neutral, which also avoids dividing by zero.
    return own_score == 0 || enemy_score == 0 ? 1 : own_score / enemy_score * 0.4 + 0.6;
}

} // namespace

double scr_Combat_Readiness_Calculate(const Game& game)
{
    const Level_Record& level = game.current_level();
    const double strength =
        (game.player1().Scrap + scr_Fleet_Readiness(game.player1())) * scr_AR_Readiness(game);
    // In world 2, a minimum of 100 scrap asks for a strength of 300, so 150 is rated 50.
    return strength / (level.Minimum_Scrap * scrap_multiples.at(scr_World(level.kind()) - 1)) * 100;
}

/*
 * Opens a battle for the level at each campaign position, on two difficulties, and checks that the
 * board suits what stands on it. One parameterized test builds a fresh rig and hands its game to
 * four helpers, which compare the level record with the maps the battle has filled in. The helpers
 * take the game as const, so their order does not matter. The terrain checks go through is_land,
 * and leads_to_row adds whether a path exists.
 */
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/setup/replay_fleets.hpp"
#include "campaign/level_record.hpp"
#include "support/game_rig.hpp"
#include "units/ships/ship.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The function called is true on water, so its answer has to be negated.
bool is_land(const Game& game, Quad quad)
{
    return !scr_Is_Island_Spot(game, quad);
}

/// Whether one can get from `start` to a quadrant in `row` or below without crossing a coast.
bool leads_to_row(const Game& game, Quad start, int row)
{
    // Serves as both queue and visited list. The loop uses an index because push_back may
    // reallocate, and x and y are copies for the same reason.
    std::vector<Quad> reached{start};
    for (std::size_t k = 0; k < reached.size(); ++k) {
        const auto [x, y] = reached[k];
        if (y >= row) {
            return true;
        }
        for (const Quad next : {Quad{x - 1, y}, Quad{x + 1, y}, Quad{x, y - 1}, Quad{x, y + 1}}) {
            // The terrain under the start decides what is passable, so the same search serves
            // ships on water and tanks on land. The enemy carrier's quadrants block both.
            if (is_on_board(next) && is_land(game, next) == is_land(game, start) &&
                game.battle().Ship_Map[next] != QUAD_PLAYER2_CARRIER &&
                std::ranges::count(reached, next) == 0) {
                reached.push_back(next);
            }
        }
    }
    return false;
}

void expect_enemy_in_its_element(const Game& game)
{
    const Level_Record& level = game.current_level();
    for (const Fleet_Entry& ship : level.Ships) {
        // Comparing two booleans makes a tank on water fail just as a ship on land does.
        EXPECT_EQ(is_land(game, ship.quad), ship.kind == Kind::obj_Tank);
        EXPECT_TRUE(ship.kind == Kind::obj_Tank || leads_to_row(game, ship.quad, 7));
    }
    for (const Fleet_Entry& installation : level.Fortified_Guns) {
        EXPECT_TRUE(is_land(game, installation.quad));
    }
    for (const Quad quad : enemy_carrier_block) {
        // With the small airport as its sprite a level needs land under the whole block; otherwise
        // the whole block must be water.
        EXPECT_EQ(is_land(game, quad), level.Sprite_Change == &spr_Airport_Small);
    }
}

void expect_enemy_spawned(const Game& game)
{
    const Level_Record& level = game.current_level();
    ASSERT_EQ(level.Spawned_Ships.size(), level.Ships.size());
    for (std::size_t row = 0; row < level.Ships.size(); ++row) {
        const Fleet_Entry& entry = level.Ships[row];
        // Spawned ships are numbered from 1, the fleet list from 0.
        const obj_Ships* ship = level.spawned_ship(static_cast<int>(row) + 1);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->kind(), entry.kind);
        EXPECT_EQ(ship->Player_Side, Side::Player2);
        // If two entries named one quadrant, the map could hold just one of their ships, and the
        // other entry would fail here.
        EXPECT_TRUE(game.battle().Ship_Map_IDs[entry.quad].is(ship))
            << "row " << row << " shares its quadrant";
    }
    for (const Fleet_Entry& installation : level.Fortified_Guns) {
        EXPECT_EQ(game.battle().Ship_Map_IDs[installation.quad]->kind(), installation.kind);
    }
}

void expect_room_for_the_player(const Game& game)
{
    for (const Quad quad : player_carrier_block) {
        EXPECT_FALSE(is_land(game, quad));
        EXPECT_EQ(game.battle().Ship_Map[quad], QUAD_PLAYER1_CARRIER);
    }
    EXPECT_GE(std::ranges::count_if(all_quads, [&](Quad quad) { return is_in_home_waters(game, quad); }), 15);
}

void expect_land_for_tanks(const Game& game)
{
    if (game.is_current_level(Level_Kind::obj_lvl_1_5)) {
        EXPECT_TRUE(is_land(game, {1, 1}) && is_land(game, {2, 10}) && leads_to_row(game, {1, 1}, 10));
    } else if (game.is_current_level(Level_Kind::obj_lvl_4_5)) {
        EXPECT_TRUE(is_land(game, {1, 1}) && is_land(game, {6, 1}) && is_land(game, {6, 4}));
    }
}

class Battle_Room : public testing::TestWithParam<std::tuple<int, Difficulty_Level>> {};

} // namespace

TEST_P(Battle_Room, SuitsItsLevel)
{
    const auto [position, difficulty] = GetParam();
    Game_Rig rig;
    rig.open_battle({.level = level_at(position), .difficulty = difficulty, .stars = 1});

    expect_enemy_in_its_element(rig.game());
    expect_enemy_spawned(rig.game());
    expect_room_for_the_player(rig.game());
    expect_land_for_tanks(rig.game());
    // This counts quadrants, so two ships sharing one, or a ship left out, would bring it below
    // the size of the preset fleet.
    const auto placed = std::ranges::count_if(
        all_quads, [&](Quad quad) { return rig.game().battle().Ship_Map[quad] == QUAD_PLAYER1; });
    EXPECT_EQ(placed, std::ssize(preset_fleet(level_at(position))));
}

// Range excludes its end, hence the + 1 to reach the last level.
INSTANTIATE_TEST_SUITE_P(Campaign, Battle_Room,
                         testing::Combine(testing::Range(1, Levels_Array_i + 1),
                                          testing::Values(DIFFICULTY_EASY, DIFFICULTY_HARD)));

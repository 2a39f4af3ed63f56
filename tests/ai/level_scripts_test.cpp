/*
 * Plays whole rounds of each level against a standard fleet and checks that the enemy's plan
 * leaves its mark: which ships moved and where, what flew, and what the tanks did. Watched_Battle
 * feeds a Battle_Log after each frame, and the expectations read mostly from that log. The first
 * suite covers the undisturbed plan of each level; the single tests after it put a ship in the way
 * or sink one, and look for the change of plan. Such a disturbance has to be set up before the
 * rounds it should influence are played.
 */
#include "ai/driver.hpp"
#include "ai/enemy_squadron.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/player_records.hpp"
#include "support/battle_log.hpp"
#include "support/battle_touches.hpp"
#include "units/installations.hpp"
#include "units/ships/submarine.hpp"
#include "units/ships/tank.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enum Level_Kind;
using enum Squadron_Strategy;
using Numbers = Battle_Log::Numbers;

// The check for level 2-2 looks up the strategy of this very round, so changing the number moves
// that check too.
constexpr int rounds_to_play = 6;

// The name becomes part of a test name, so it may hold only letters, digits and underscores and
// must be unique. The check is a plain function pointer, so its lambda cannot capture anything.
struct Level_Case {
    const char* name;
    Level_Kind level;
    void (*expect_mark)(const Battle_Log& log);
};

// The size comes from the campaign's own count. An entry too many does not compile, but one too
// few does, and leaves a null name and a null check at the end.
const std::array<Level_Case, Levels_Array_i> level_cases{{
    {"1_1_launches_nothing", obj_lvl_1_1,
     [](const Battle_Log& log) { EXPECT_TRUE(log.strategy_by_round.empty()); }},
    {"1_2_patrol_turns_round", obj_lvl_1_2,
     [](const Battle_Log& log) {
         EXPECT_TRUE(log.sailed(1, {6, 5}, {1, 5}));
         EXPECT_TRUE(log.flew(Defense_1_2));
     }},
    {"1_3_holds_still", obj_lvl_1_3,
     [](const Battle_Log& log) {
         EXPECT_EQ(log.movers(), Numbers{});
         EXPECT_TRUE(log.flew(Attack));
     }},
    {"1_4_charges_under_air_support", obj_lvl_1_4,
     [](const Battle_Log& log) {
         // The smaller of the two rows is tested, so both ships must get to row 7, not just the
         // faster one.
         EXPECT_GE(std::min(log.last_row(1), log.last_row(2)), 7);
         EXPECT_TRUE(log.flew(Air_Support));
     }},
    {"1_5_tank_reaches_the_players_shore", obj_lvl_1_5,
     [](const Battle_Log& log) {
         EXPECT_TRUE(log.a_tank_drove({1, 1}, {2, 10}));
         // Tanks are logged apart from ships: a tank drives here, and yet the set of movers has to
         // be empty.
         EXPECT_EQ(log.movers(), Numbers{});
     }},
    {"2_1_closes_in_and_raids", obj_lvl_2_1,
     [](const Battle_Log& log) {
         EXPECT_GE(std::min({log.last_row(1), log.last_row(2), log.last_row(3)}), 7);
         EXPECT_EQ(log.strategy_by_round.at(1), Bomber_Raid);
     }},
    {"2_2_raids_while_the_artillery_floats", obj_lvl_2_2,
     [](const Battle_Log& log) {
         // The sets are compared whole, so a ship that moves without being listed fails the case
         // as surely as one that stays put.
         EXPECT_EQ(log.movers(), (Numbers{1, 2}));
         EXPECT_EQ(log.strategy_by_round.at(rounds_to_play), Bomber_Raid);
     }},
    {"2_3_advances_behind_a_line", obj_lvl_2_3,
     [](const Battle_Log& log) {
         EXPECT_EQ(log.strategy_by_round.at(1), Advancing_Line);
         EXPECT_GE(log.last_row(2), 7);
     }},
    {"2_4_keeps_two_patrols", obj_lvl_2_4,
     [](const Battle_Log& log) {
         EXPECT_TRUE(log.sailed(3, {5, 5}, {2, 5}));
         EXPECT_TRUE(log.sailed(2, {5, 3}, {2, 3}));
         EXPECT_EQ(log.wakes.at(1).back(), (Quad{4, 4}));
     }},
    {"2_5_sends_only_its_cruisers", obj_lvl_2_5,
     [](const Battle_Log& log) {
         EXPECT_EQ(log.movers(), (Numbers{1, 2, 3}));
     }},
    {"3_1_wing_takes_the_weak_side", obj_lvl_3_1,
     [](const Battle_Log& log) {
         // Two arguments limit the question to a span of rounds, here round 1 alone; without any
         // it covers the whole battle. Together the two lines say that ships 2, 5 and 6 set out
         // after round 1.
         EXPECT_EQ(log.movers(1, 1), Numbers{});
         EXPECT_EQ(log.movers(), (Numbers{2, 5, 6}));
     }},
    {"3_2_cruisers_hunt_from_round_2", obj_lvl_3_2,
     [](const Battle_Log& log) {
         EXPECT_EQ(log.movers(1, 1), Numbers{});
         EXPECT_EQ(log.movers(), (Numbers{3, 4, 5, 6}));
         EXPECT_EQ(log.strategy_by_round.at(1), Defense_Grid);
     }},
    {"3_3_holds_closes_in_and_charges", obj_lvl_3_3,
     [](const Battle_Log& log) {
         EXPECT_EQ(log.movers(1, 1), Numbers{});
         EXPECT_EQ(log.movers(2, 2), (Numbers{1, 2, 3, 4, 5, 6}));
         EXPECT_EQ(log.strategy_by_round.at(2), Advancing_Line);
         EXPECT_GE(log.last_row(4), 9);
     }},
    {"3_4_waits_for_round_3_to_charge", obj_lvl_3_4,
     [](const Battle_Log& log) {
         // The two spans meet without a gap: ship 2 is missing from rounds 1 and 2, and must be
         // found from round 3 on.
         EXPECT_FALSE(log.movers(1, 2).contains(2));
         EXPECT_TRUE(log.movers(3).contains(2));
     }},
    {"3_5_opens_with_one_wing", obj_lvl_3_5,
     [](const Battle_Log& log) {
         // Dice may pick a part of the wing, so a subset is enough. The empty set is a subset too,
         // which is why the next line asks for at least one mover.
         EXPECT_TRUE(std::ranges::includes(Numbers{4, 5, 6, 10, 11, 12}, log.movers(1, 1)));
         EXPECT_FALSE(log.movers(1, 1).empty());
         EXPECT_TRUE(log.movers(2).contains(1));
     }},
    {"3_6_submarines_surface_and_fire", obj_lvl_3_6,
     [](const Battle_Log& log) {
         EXPECT_TRUE(log.submarine_surfaced);
         EXPECT_TRUE(log.torpedo_fired);
         EXPECT_TRUE(log.flew(Air_Support));
         EXPECT_TRUE(log.patrol_flew);
     }},
    {"4_1_has_submarines_and_a_tank_but_no_aircraft", obj_lvl_4_1,
     [](const Battle_Log& log) {
         EXPECT_TRUE(log.torpedo_fired);
         EXPECT_TRUE(log.a_tank_drove({4, 5}, {3, 5}));
         EXPECT_TRUE(log.strategy_by_round.empty());
     }},
    {"4_2_screens_and_strikes_the_weak_side", obj_lvl_4_2,
     [](const Battle_Log& log) {
         EXPECT_EQ(log.movers(1, 1), (Numbers{4, 9, 12, 13}));
         // The right is the weak side here because Watched_Battle puts both of the player's ships
         // on the left.
         EXPECT_EQ(log.strategy_by_round.at(1), Attack_Right);
         EXPECT_TRUE(log.movers(2, 2).contains(6));
         EXPECT_TRUE(log.movers().contains(11));
     }},
    {"4_3_leaves_harbour", obj_lvl_4_3,
     [](const Battle_Log& log) {
         EXPECT_GE(std::min(log.last_row(5), log.last_row(6)), 3);
         EXPECT_GE(log.last_row(7), 7);
         EXPECT_TRUE(log.flew(Attack));
     }},
    {"4_4_strikes_several_targets", obj_lvl_4_4,
     [](const Battle_Log& log) {
         EXPECT_TRUE(log.strike_had_legs);
         EXPECT_GE(log.last_row(1), 7);
     }},
    {"4_5_tanks_roll_in", obj_lvl_4_5,
     [](const Battle_Log& log) {
         EXPECT_GE(log.tank_tracks.size(), 4U);
         EXPECT_TRUE(log.a_tank_drove({6, 4}, {6, 6}));
         EXPECT_TRUE(log.patrol_flew);
         EXPECT_EQ(log.movers(), Numbers{});
     }},
}};

/// A plain fleet, stronger on the left, that passes its turns and launches one aircraft a round.
/// Every hull is kept afloat, so that a plan has all its rounds to unfold whatever the dice do.
class Watched_Battle : public Game_Rig {
public:
    Watched_Battle(Level_Kind level, Difficulty_Level difficulty)
    {
        // Both ships stand left of the middle, in columns 2 and 3. Moving them across would turn
        // round the levels that choose their side by the player's strength.
        open_battle({.level = level,
                     .difficulty = difficulty,
                     .fleet = {{Kind::obj_Destroyer, {3, 7}, {Kind::obj_Deck_Gun}},
                               {Kind::obj_Cruiser, {2, 8}, {Kind::obj_Deck_Gun, Kind::obj_Deck_Gun}}},
                     .prepare = [level](Game& game) { game.player2().World = scr_World(level); }});
        game().current_level().Ship_Has_Been_Moved = true;
        // Hulls are refilled after each frame, but one at 0 HP is passed over. That is what lets
        // sink() and the tests that set HP to 0 still lose a ship.
        after_each_frame = [this] {
            log.watch(game());
            for (Battle_Unit& unit : game().all<Battle_Unit>()) {
                if (unit.Type == Target_Class::Surface && unit.HP > 0) {
                    unit.HP = unit.HP_Total = 10000;
                }
            }
        };
    }

    void play(int rounds)
    {
        // Level 1-1 sends its one aircraft as a bomber, the others send a fighter.
        const int bombers = game().is_current_level(obj_lvl_1_1) ? 1 : 0;
        for (int round = 1; round <= rounds; ++round) {
            launch_squadron(*this, 1 - bombers, bombers, {{375, 700}, {650, 600}, {650, 800}});
            // Stops as soon as launches and rounds fall out of step. It leaves only this method,
            // so the caller still goes on to its own checks.
            ASSERT_EQ(game().the<obj_Turn_Controller>().Round_Number, round);
        }
        // The last round counts only when its live phase is over, so the log is read after the
        // next tactical phase begins.
        wait_for(Battle_Phase::Tactical);
    }

    /// Puts the player's destroyer in the enemy's half.
    void intrude_at(Quad quad) const
    {
        // Index 0 is the destroyer, the first entry of the fleet above.
        game().the<AI>().Player_Ships.at(0).ship->set_position(center_of(quad));
    }

    void sink(const Numbers& level_ships) const
    {
        for (const int number : level_ships) {
            // The hull is emptied and not destroyed here, so the game sinks the ship by its own
            // rules in the frames that follow.
            game().current_level().spawned_ship(number)->HP = 0;
        }
    }

    Battle_Log log;
};

class Level_Plan : public testing::TestWithParam<std::tuple<Level_Case, Difficulty_Level>> {};

TEST_P(Level_Plan, ShowsItsMarkInSixRounds)
{
    const auto& [level_case, difficulty] = GetParam();
    Watched_Battle battle(level_case.level, difficulty);
    battle.play(rounds_to_play);
    level_case.expect_mark(battle.log);
}

std::string case_name(const testing::TestParamInfo<Level_Plan::ParamType>& info)
{
    const auto& [level_case, difficulty] = info.param;
    // Each level runs twice, and the suffix keeps the two names apart.
    return std::string(level_case.name) + (difficulty == DIFFICULTY_EASY ? "_Easy" : "_Hard");
}

INSTANTIATE_TEST_SUITE_P(Campaign, Level_Plan,
                         testing::Combine(testing::ValuesIn(level_cases),
                                          testing::Values(DIFFICULTY_EASY, DIFFICULTY_HARD)),
                         case_name);

TEST(Level_Scripts, AnIntruderDrawsTheReservesAndARaid)
{
    // An empty reserve or answer means that nothing is expected of that kind, and the check is
    // skipped. Level 4-1 launches no aircraft, so it can have no answer.
    struct Case {
        Level_Kind level;
        Quad intruder;
        std::optional<int> reserve;
        std::optional<Squadron_Strategy> answer; ///< In round 2.
    };
    for (const Case& c : {
             Case{obj_lvl_3_1, {2, 5}, 4, Attack},
             Case{obj_lvl_3_2, {1, 4}, 6, Bomber_Raid_And_Air_Support},
             Case{obj_lvl_3_6, {6, 3}, {}, Bomber_Raid_And_Air_Support},
             Case{obj_lvl_4_1, {6, 3}, 3, {}},
             Case{obj_lvl_4_2, {1, 5}, {}, Bomber_Raid_Then_Carrier},
         }) {
        SCOPED_TRACE(scr_Levels_Array_Lookup(c.level));
        Watched_Battle battle(c.level, DIFFICULTY_EASY);
        battle.intrude_at(c.intruder);
        battle.play(2);
        if (c.reserve) {
            EXPECT_TRUE(battle.log.movers().contains(*c.reserve));
        }
        if (c.answer) {
            EXPECT_EQ(battle.log.strategy_by_round.at(2), c.answer);
            EXPECT_EQ(quad_at(battle.game().the<AI>().Raid_Target), c.intruder);
        }
    }
}

TEST(Level_Scripts, TheChokePointIsGivenUpWithTheFlagship)
{
    Watched_Battle battle(obj_lvl_2_4, DIFFICULTY_HARD);
    battle.sink({4});
    battle.play(4);
    // In the undisturbed plan ship 1 ends on row 4 and ship 3 patrols along row 5. Without ship 4
    // both have to finish on row 3 or above.
    EXPECT_LE(battle.log.last_row(1), 3);
    EXPECT_LE(battle.log.last_row(3), 3);
}

TEST(Level_Scripts, TheSurvivorsTakeOverFromTheSunk)
{
    // Three separate battles, each without the ship that normally does the job. The first checks
    // that a raid is dropped, the other two that another ship takes the job on.
    Watched_Battle without_artillery(obj_lvl_2_2, DIFFICULTY_HARD);
    without_artillery.sink({1});
    without_artillery.play(2);
    EXPECT_FALSE(without_artillery.log.flew(Bomber_Raid));

    Watched_Battle without_raider(obj_lvl_3_6, DIFFICULTY_EASY);
    without_raider.sink({5});
    without_raider.play(rounds_to_play);
    EXPECT_GE(without_raider.log.last_row(2), 7);

    Watched_Battle without_battleship(obj_lvl_4_2, DIFFICULTY_EASY);
    without_battleship.sink({6});
    without_battleship.play(3);
    EXPECT_TRUE(without_battleship.log.sailed(7, {6, 5}, {6, 3}));
}

TEST(Level_Scripts, CruisersWhoseQuarrySinksPressOnSouthUntilTheNextRound)
{
    Watched_Battle battle(obj_lvl_3_2, DIFFICULTY_EASY);
    battle.play(1);
    battle.step();
    const auto& driver = battle.game().the<AI>();
    // The driver clears New_Round once it has dealt with the new round. The destroyer has to sink
    // after that: sunk earlier, it might not be chosen as quarry at all.
    battle.wait_for([&driver] { return !driver.New_Round; }, "the round's quarry to be chosen");
    driver.Player_Ships.at(0).ship->HP = 0;
    pass_tactical_phase(battle);
    EXPECT_EQ(battle.log.wakes.at(3).back(), (Quad{2, 6}));
}

TEST(Level_Scripts, TheCapitalsThirdRoadOpensWhenThePowerPlantFalls)
{
    // Both states are played, so that the road is shown to depend on the plant: the tank must
    // drive when the plant is down and must not while it stands.
    for (const bool plant_falls : {false, true}) {
        Watched_Battle battle(obj_lvl_4_5, DIFFICULTY_EASY);
        battle.game().the<obj_Power_Plant>().HP = plant_falls ? 0 : 1;
        battle.play(1);
        EXPECT_EQ(battle.log.a_tank_drove({1, 0}, {1, 1}), plant_falls);
    }
}

} // namespace

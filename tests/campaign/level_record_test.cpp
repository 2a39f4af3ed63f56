/*
 * Checks the fleets that each level fields and the objectives that replays add. A rig opens a
 * level with a given number of stars, where zero means the first mission and more mean a replay,
 * and then runs the game frame by frame. The stars settle which objective is in play; the count
 * functions of Level_Record feed it events, and the steps that follow show whether the battle
 * reacts, down to the hit points of the player's carrier.
 */
#include "campaign/level_record.hpp"

#include "campaign/enemy_fleets.hpp"
#include "support/game_rig.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"

#include <gtest/gtest.h>

namespace {

using enum Level_Kind;

TEST(Level_Record, HardAddsShipsToThreeLevelsAndNoTwoUnitsShareAQuadrant)
{
    for (int position = 1; position <= Levels_Array_i; ++position) {
        const Level_Kind level = level_at(position);
        std::vector<Fleet_Entry> units = enemy_fleet(level, DIFFICULTY_HARD);
        // The extra is measured against the easy fleet of the same level, so a level not named
        // here must field equally many units on both difficulties.
        const std::size_t extra = level == obj_lvl_3_6                           ? 3
                                  : level == obj_lvl_2_3 || level == obj_lvl_2_4 ? 1
                                                                                 : 0;
        EXPECT_EQ(units.size(), enemy_fleet(level, DIFFICULTY_EASY).size() + extra) << position;

        // Installations join the hard fleet before the overlap check, so a ship placed on top of a
        // base fails just as two ships would.
        for (const Fleet_Entry& site : enemy_installations(level)) {
            units.push_back(site);
        }
        Quad_Map<bool> taken;
        for (const Fleet_Entry& unit : units) {
            EXPECT_FALSE(taken[unit.quad]) << position;
            taken.set(unit.quad, true);
        }
    }
}

TEST(Level_Record, TheFirstOpponentsAreWeakenedInTheMissionButNotInAReplay)
{
    for (const int stars : {0, 1}) {
        Game_Rig carrier_fight;
        carrier_fight.open_battle({.level = obj_lvl_1_2, .stars = stars});
        carrier_fight.step(3);
        // Both sides are booleans: without stars the carrier must have exactly 60, and with one
        // star anything but 60.
        EXPECT_EQ(carrier_fight.game().the<obj_AI_Carrier>().HP == 60, stars == 0);

        Game_Rig blockade;
        blockade.open_battle({.level = obj_lvl_1_3, .stars = stars});
        blockade.step(3);
        EXPECT_EQ(blockade.game().current_level().spawned_ship(3)->HP == 100, stars == 0);
    }
}

TEST(Objectives, StarsBringTheObjectivesIntoPlayInOrder)
{
    Game_Rig rig;
    rig.open_map({.level = obj_lvl_1_5});
    Level_Record& level = rig.game().current_level();
    // The fourth completion has no further objective to bring in, so the last one is expected
    // twice.
    for (const Objective_Code next : {OBJECTIVE_MAX_ROUNDS, OBJECTIVE_MAX_AIRCRAFT_LOSSES,
                                      OBJECTIVE_ASSIGNED_FLEET, OBJECTIVE_ASSIGNED_FLEET}) {
        level.count_round();
        level.scr_Level_Objective_Complete();
        EXPECT_EQ(level.Current_Objective, next);
        EXPECT_EQ(level.Current_Objective_N, 0);
    }
    EXPECT_EQ(level.Objective_Complete, most_stars);
}

TEST(Objectives, EachFailsOnItsOwnEventsAndLosesTheReplay)
{
    using Event = void (Level_Record::*)();
    struct Case {
        Level_Kind level;
        int stars;
        Event ignored;
        // The event that uses up the allowance; one more than allowed must fail the objective.
        Event counted;
        int allowed;
    };
    const std::vector<Case> cases{
        {obj_lvl_1_3, 1, &Level_Record::count_round, &Level_Record::count_aircraft_lost, 2},
        {obj_lvl_1_5, 2, &Level_Record::count_ship_lost, &Level_Record::count_aircraft_lost, 5},
        {obj_lvl_2_1, 2, &Level_Record::count_aircraft_lost, &Level_Record::count_ship_lost, 0},
        {obj_lvl_1_2, 1, &Level_Record::count_carrier_damage, &Level_Record::count_round, 2},
        {obj_lvl_2_3, 2, &Level_Record::count_ship_lost, &Level_Record::count_carrier_damage, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(scr_Levels_Array_Lookup(test.level));
        Game_Rig rig;
        rig.open_battle({.level = test.level, .stars = test.stars});
        Level_Record& level = rig.game().current_level();
        (level.*test.ignored)();
        // With two aircraft allowed on obj_lvl_1_3, the third loss fails. Had the ignored event
        // been counted too, the second loss would already trip the assertion below.
        for (int event = 0; event < test.allowed; ++event) {
            (level.*test.counted)();
        }
        rig.step();
        ASSERT_FALSE(level.Objective_Failure);

        (level.*test.counted)();
        rig.step();
        EXPECT_TRUE(level.Objective_Failure);
        EXPECT_LE(rig.game().the<obj_Carrier>().HP, 0);
    }
}

TEST(Objectives, AFailureAfterTheEnemyCarrierIsSunkSparesThePlayers)
{
    Game_Rig rig;
    rig.open_battle({.level = obj_lvl_1_4, .stars = 1});
    // The enemy carrier must be at zero before the objective is lost, since that order is what
    // spares the player.
    rig.game().the<obj_AI_Carrier>().HP = 0;
    rig.game().current_level().scr_Objective_Lost();
    rig.step(2);
    EXPECT_GT(rig.game().the<obj_Carrier>().HP, 0);
}

} // namespace

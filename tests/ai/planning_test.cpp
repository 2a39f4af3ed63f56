/*
 * Checks the enemy's planning step by step: the coverage and movement grids, the path searches on
 * them, the ship and submarine moves, the air strikes and the driver that runs it all.
 * Planning_Rig opens a battle, holds the script back and fills the grids once from the fleet it is
 * given, so each test can call a single rule directly. The grids are a snapshot, and what a test
 * spawns or moves later is not in them unless they are filled again.
 */
#include "ai/driver.hpp"
#include "ai/lookout.hpp"
#include "ai/movers.hpp"
#include "ai/opportunity.hpp"
#include "ai/path_checks.hpp"
#include "ai/strike_planning.hpp"
#include "ai/submarine_rules.hpp"
#include "ai/target_node.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "support/game_rig.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/submarine.hpp"
#include "units/spawn.hpp"
#include "units/target_markers.hpp"

#include <gtest/gtest.h>

namespace {

/// Level 1-2, which is open water from row 4 to row 6, with the enemy's script held back.
struct Planning_Rig : Game_Rig {
    explicit Planning_Rig(const std::vector<Fleet_Entry>& fleet)
    {
        open_battle({.level = Level_Kind::obj_lvl_1_2, .fleet = fleet});
        // Halted before any waiting starts, or the enemy could use those frames to move the ships
        // the tests place their expectations on.
        driver().running = false;
        wait_for(Battle_Phase::Tactical);
        step(2);
        wait_for([this] { return !game().the<obj_Carrier>().Just_Created; }, "the carrier to arrive");
        // The carrier has to be in place by now, since the grids block the quadrants it fills.
        // Target values come first, then the grids, then the arrays.
        scr_AI_Update_Target_Values(game());
        grids().scr_AI_Populate_Grids(game());
        grids().scr_AI_Populate_Arrays(game());
    }

    AI& driver() const { return game().the<AI>(); }
    AI_Grids& grids() const { return driver().planning_grids(); }
    obj_Ships& enemy() const { return *game().current_level().spawned_ship(1); }
};

/// Rows 4 to 10, with '#' for a blocked quadrant.
std::string picture_of(const Motion_Grid& grid)
{
    // Seven groups of six characters, one group for each row, with a space between groups but none
    // at the end.
    std::string picture;
    for (int row = 4; row <= y_Quad_Count; ++row) {
        for (int column = 1; column <= x_Quad_Count; ++column) {
            picture += grid.is_blocked({column, row}) ? '#' : '.';
        }
        picture += row < y_Quad_Count ? " " : "";
    }
    return picture;
}

Motion_Grid grid_with(const std::vector<Quad>& blocked)
{
    Motion_Grid grid = make_board_grid();
    // Clearing takes out whatever the board grid comes with, so that only the listed quadrants are
    // blocked.
    scr_Clear_Grids(grid);
    for (const Quad quad : blocked) {
        grid.block(quad);
    }
    return grid;
}

TEST(AI_Grids, EachGunCoversItsOwnUnevenPatch)
{
    // The destroyer stands at column 3, row 7, which is the third character of the fourth group.
    // The weight is not always a multiple of the cells drawn: the distance cannon's 12 cells count
    // 2 each and make 24, but the deck gun draws 8 cells and totals 9.
    struct Case {
        Kind gun;
        const char* against_ships;
        const char* against_aircraft;
        int total_weight;
    };
    const char* const nothing = "...... ...... ...... ...... ...... ...... ......";
    const char* const radius_1 = "...... ...... .###.. .###.. ..##.. ...... ......";
    const char* const radius_2 = "...... ..#... .###.. #####. ..##.. ..#... ......";
    for (const Case& c : {
             Case{Kind::obj_Deck_Gun, radius_1, "...... ...... ...... ..#... ...... ...... ......", 9},
             Case{Kind::obj_AA_Gun, nothing, radius_1, 0},
             Case{Kind::obj_Distance_Cannon, radius_2, nothing, 12 * 2},
             Case{Kind::obj_SAM, nothing, radius_2, 0},
             Case{Kind::obj_Rocket, "..#... .###.. ####.. ###### ..###. ..##.. ..#...", nothing, 27 * 3},
         }) {
        const Planning_Rig rig({{Kind::obj_Destroyer, {3, 7}, {c.gun}}});
        EXPECT_EQ(picture_of(rig.grids().Surface_Coverage), c.against_ships);
        EXPECT_EQ(picture_of(rig.grids().Air_Coverage), c.against_aircraft);
        int total = 0;
        for (const Quad quad : all_quads) {
            total += rig.grids().Surface_Coverage_Array[quad];
        }
        EXPECT_EQ(total, c.total_weight);
        // The gun stands in the left half, so the right one is weaker. With no surface coverage at
        // all the halves are equal, and the answer is Left.
        EXPECT_EQ(rig.grids().scr_Which_Side_Weaker(), total > 0 ? Board_Half::Right : Board_Half::Left);
    }
}

TEST(AI_Grids, ShipsAreKeptFromLandHullsAndCarriers)
{
    const Planning_Rig rig({{Kind::obj_Destroyer, {2, 7}}});
    // In the first picture the enemy ship blocks column 3 of row 5, the destroyer column 2 of row
    // 7, the carrier columns 3 and 4 of the last two rows, and land column 6 of rows 7 and 8. That
    // land is all that the second picture leaves open.
    EXPECT_EQ(picture_of(rig.grids().Surface_Movement), "...... ..#... ...... .#...# .....# ..##.. ..##..");
    EXPECT_EQ(picture_of(rig.grids().Land_Movement), "###### ###### ###### #####. #####. ###### ######");
}

TEST(Path_Checks, FallBackOnANeighbourButNeverOnTheStart)
{
    const Motion_Grid grid = grid_with({{2, 5}});
    const Point blocked = center_of({2, 5});
    // The goal itself is blocked, so the search settles for the quadrant just before it. The
    // precise search accepts no substitute, and a ship that already stands on that substitute gets
    // no path.
    EXPECT_EQ(scr_Check_Around_For_Path(grid, center_of({2, 2}), blocked, Steps::Four_Way).value().end(),
              center_of({2, 4}));
    EXPECT_FALSE(scr_Check_Path_Precise(grid, center_of({2, 2}), blocked, Steps::Four_Way));
    EXPECT_FALSE(scr_Check_Around_For_Path(grid, center_of({2, 4}), blocked, Steps::Four_Way));
}

TEST(Path_Checks, ApproachTheCarrierOnTheShipsOwnSide)
{
    const Motion_Grid grid = grid_with({});
    // The sides divide at x = 375: one unit less leads to column 2, and 375 itself already leads
    // to column 5.
    EXPECT_EQ(scr_AI_Check_Around_For_Path_To_Carrier(grid, {374, 300}).value().end(), center_of({2, 10}));
    EXPECT_EQ(scr_AI_Check_Around_For_Path_To_Carrier(grid, {375, 300}).value().end(), center_of({5, 10}));
    EXPECT_TRUE(scr_AI_Check_Around_For_Path_To_Carrier(grid, center_of({1, 7})));
    // An open grid is not enough to get a path: the ship at column 1 gets one, its neighbour at
    // column 2 does not.
    EXPECT_FALSE(scr_AI_Check_Around_For_Path_To_Carrier(grid, center_of({2, 7})));
}

TEST(Movers, AMoveIsRecordedCentreByCentreAndClaimsItsEnd)
{
    Planning_Rig rig({{Kind::obj_Destroyer, {5, 8}}});
    ASSERT_TRUE(scr_AI_Move_Ship_Down_1_or_2(rig.enemy()));
    // The node stands on the goal as soon as the move is ordered, before the recorder has finished
    // the route.
    EXPECT_EQ(rig.enemy().My_Target_Node->position(), center_of({3, 7}));
    rig.wait_for([&rig] { return !rig.game().any<obj_AI_Finger>(); }, "the recorder");
    // The goal appears twice at the end, so the number of points is not the number of quadrants
    // crossed.
    EXPECT_EQ(rig.enemy().route.points,
              (std::vector{center_of({3, 6}), center_of({3, 7}), center_of({3, 7})}));
    EXPECT_FALSE(scr_AI_Move_Ship_Down_1_or_2(rig.enemy())) << "it is under way";
}

TEST(Movers, TheRecorderStopsWithItsOwner)
{
    Planning_Rig rig({{Kind::obj_Destroyer, {5, 8}}});
    ASSERT_TRUE(scr_AI_Send_Ship(rig.enemy(), rig.game().first<obj_Carrier>()));
    rig.enemy().destroy();
    rig.step();
    EXPECT_FALSE(rig.game().any<obj_AI_Finger>());
}

TEST(Movers, AnOpportunityIsAShotThatIsNotReturned)
{
    // An AA gun covers no quadrant against ships, so the enemy may come from row 5 to row 7 and
    // fire at row 8. A rocket reaches back that far, and the enemy stays on row 5.
    for (const auto& [players_gun, goes] : {std::pair{Kind::obj_AA_Gun, true}, {Kind::obj_Rocket, false}}) {
        Planning_Rig rig({{Kind::obj_Destroyer, {3, 8}, {players_gun}}});
        rig.enemy().fit_gun(0, Kind::obj_Deck_Gun);
        ASSERT_EQ(scr_AI_Ship_Opportunity(rig.enemy()), goes);
        rig.step(90);
        EXPECT_EQ(rig.enemy().My_Quad, (Quad{3, goes ? 7 : 5}));
    }
}

TEST(Submarine_Rules, OnlyTheBoldOnesSurfaceUnderTheGuns)
{
    // The submarine lies one row from the destroyer. A deck gun covers that quadrant and an AA gun
    // does not, which decides whether the stealth rule keeps it under water. The other two rules
    // give the same result in both cases.
    for (const auto& [gun, is_covered] : {std::pair{Kind::obj_Deck_Gun, true}, {Kind::obj_AA_Gun, false}}) {
        const Planning_Rig rig({{Kind::obj_Destroyer, {2, 6}, {gun}}});
        auto& sub = dynamic_cast<obj_Sub&>(spawn_ship(rig.game(), Kind::obj_Sub, center_of({2, 5})));
        EXPECT_TRUE(scr_AI_Surface_Subs(sub));
        scr_AI_Stealth_Sub(sub);
        EXPECT_EQ(sub.Underwater, is_covered);
        scr_AI_Assassin_Sub(sub, rig.game().first<obj_Carrier>());
        EXPECT_TRUE(sub.Underwater);
    }
}

TEST(Strike_Planning, ToursTheBestTargetsAndComesHome)
{
    const Planning_Rig rig({{Kind::obj_Destroyer, {1, 7}, {Kind::obj_Distance_Cannon}},
                            {Kind::obj_Cruiser, {5, 7}, {Kind::obj_Rocket, Kind::obj_Rocket}},
                            {Kind::obj_Destroyer, {2, 9}, {Kind::obj_Deck_Gun}}});
    plan_multi_target_strike(rig.driver());

    const std::vector<Strike_Leg>& legs = rig.driver().Strike_Legs;
    // Three targets and the leg home. A wrong count has to stop the test here, because the lines
    // below index the legs.
    ASSERT_EQ(legs.size(), 4U);
    const auto worth = [&legs](int leg) {
        return dynamic_cast<obj_Player_Surface_Target&>(*legs[leg].target).Target_Value;
    };
    // The tour runs from the most valuable target to the least.
    EXPECT_EQ((std::array{worth(0), worth(1), worth(2)}), (std::array<double, 3>{15, 6, 2}));
    EXPECT_EQ(legs.back().path.end(), rig.game().the<obj_AI_Carrier>().position());
}

TEST(Strike_Planning, BravesGunsOverHomeWatersButNotBeyond)
{
    for (const auto& [wall_row, gets_through] : {std::pair{5, true}, {6, false}}) {
        const Planning_Rig rig({});
        // Starts at column 0, one outside the board's own columns, so that no way round the end of
        // the wall is left. With an empty fleet the wall is the only coverage there is.
        for (int column = 0; column <= x_Quad_Count; ++column) {
            rig.grids().Air_Coverage.block({column, wall_row});
        }
        EXPECT_EQ(scr_Randomize_Attack_Approach(rig.driver()).has_value(), gets_through);
    }
}

TEST(AI_Driver, WaitsForShipsToStopWithoutLosingItsMove)
{
    Planning_Rig rig({{Kind::obj_Destroyer, {5, 8}}});
    rig.driver().running = true;
    // One step lets the driver list the player's ships, which the next line reads.
    rig.step();
    obj_Ships& players_ship = *rig.driver().Player_Ships.at(0).ship;
    players_ship.Move_Moving = true;
    rig.game().battle().Turn = Side::Player2;
    rig.driver().run_in(1);
    // The driver's turn came due long ago, but a player's ship is still moving, so no route may
    // exist yet. When it stops, the held move has to follow within 40 steps.
    rig.step(100);
    EXPECT_EQ(rig.enemy().route.i(), 0);

    players_ship.Move_Moving = false;
    EXPECT_TRUE(rig.step_until([&rig] { return rig.enemy().Move_Moving; }, 40));
}

TEST(AI_Driver, PointsOutTheBlockadeAndLeavesThePlayersTurnAlone)
{
    Game_Rig rig;
    Game& game = rig.game();
    rig.open_battle({.level = Level_Kind::obj_lvl_1_3, .fleet = {{Kind::obj_Destroyer, {3, 7}}}});
    rig.wait_for(Battle_Phase::Tactical);
    rig.step(10);
    // The driver is made due during the player's turn. It must neither take the turn over nor use
    // up the player's move.
    game.the<AI>().run_in(1);
    rig.step(10);
    EXPECT_EQ(game.battle().Turn, Side::Player1);
    EXPECT_EQ(game.the<obj_Turn_Controller>().Player1_Turns, 1);

    // Lowered only now, so that the hint can appear in the next step and not during the ones
    // above.
    game.info().Popup_Sent[HINT_ENEMY_AA_SHIPS] = false;
    rig.step();
    EXPECT_EQ(game.the<obj_Tutorial_Popup>().Target, rig.over(center_of({1, 5})));
}

} // namespace

/*
 * Follows a battle through its rounds: moving ships by drag or tap, passing the turn between the
 * sides, and going from the tactical phase through squadron and deployment to the live phase. The
 * tests drive the input and step the game until a turn or phase is reached, then compare the
 * ships, the turn controller and the board controller. Where timing matters they either bracket it
 * between two step counts or switch the AI off and make its move themselves. Sudden death and the
 * income paid at the start of a turn are covered at the end.
 */
#include "ai/driver.hpp"
#include "ai/movers.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/reach_reveal.hpp"
#include "battlefield/sudden_death.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "squadrons/hud/fast_forward.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/squadron.hpp"
#include "squadrons/zoom_camera.hpp"
#include "support/game_rig.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship_kinds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

Fleet_Entry destroyer_on(Quad quad)
{
    return {.kind = Kind::obj_Destroyer, .quad = quad, .guns = {Kind::obj_Deck_Gun}};
}

/// The player's first move, in open water, against `enemy_ships` destroyers far away.
void open_first_turn(Game_Rig& rig, std::vector<Fleet_Entry> fleet, std::vector<Fleet_Entry> enemy_ships = {})
{
    // Replaces the level's own ships and removes its fixed guns, so that the listed destroyers are
    // the whole enemy fleet.
    rig.open_battle({.level = Level_Kind::obj_lvl_1_3, .fleet = std::move(fleet), .prepare = [&](Game& game) {
                         game.current_level().Ships = enemy_ships;
                         game.current_level().Fortified_Guns.clear();
                     }});
    rig.wait_for(Battle_Phase::Tactical);
    rig.step(5);
}

class Turn_Flow : public testing::Test, public Game_Rig {
protected:
    // The leading :: in the body is needed because this member hides the free function of the same
    // name.
    void open_first_turn(std::vector<Fleet_Entry> fleet, std::vector<Fleet_Entry> enemy_ships = {})
    {
        ::open_first_turn(*this, std::move(fleet), std::move(enemy_ships));
    }

    obj_Turn_Controller& turns() const { return game().the<obj_Turn_Controller>(); }
    obj_Board_Controller& board() const { return game().the<obj_Board_Controller>(); }

    // Presses on the first quadrant and lets go on the last. The quadrants between need not be
    // neighbours, which lets a test drag over steps the ship must ignore.
    void drag_through(const std::vector<Quad>& quads)
    {
        press(over(center_of(quads.front())));
        for (const Quad quad : quads) {
            move_to(over(center_of(quad)));
        }
        release();
    }

    void wait_for_turn_of(Side side)
    {
        // The turn alone is not enough here: a ship may still be under way, and its position would
        // not be final.
        wait_for([&] { return game().battle().Turn == side && !scr_AI_Anyone_Moving(game()); }, "the turn",
                 300);
    }

    auto marks() const
    {
        return std::ranges::count_if(all_quads, [&](Quad quad) { return board().Circle_Array[quad]; });
    }
};

} // namespace

TEST_F(Turn_Flow, ADraggedShipFollowsValidStepsAsFarAsItMay)
{
    open_first_turn({destroyer_on({3, 7}), destroyer_on({2, 7})}, {destroyer_on({1, 3})});
    const obj_Ships& ship = *board().player_ship_on({3, 7});

    // An occupied quadrant and a diagonal step add nothing.
    drag_through({{3, 7}, {2, 7}, {4, 6}, {3, 6}, {4, 6}, {5, 6}});
    // The route counts its starting point: {3, 7}, {3, 6}, {4, 6}. {5, 6} would be a third step,
    // and a destroyer may take two.
    EXPECT_EQ(ship.route.i(), 3);
    wait_for_turn_of(Side::Player2);
    step();
    EXPECT_EQ(ship.position(), center_of({4, 6}));
    EXPECT_EQ(turns().Player1_Turns, 1);

    drag_through({{2, 7}, {2, 6}});
    // A route of 0 points means that the drag was not even begun.
    EXPECT_EQ(board().player_ship_on({2, 7})->route.i(), 0) << "it is the enemy's turn";
    wait_for_turn_of(Side::Player1);
    // The other ship still has its move, so the missing marks are due to this ship alone.
    tap_quad({4, 6});
    EXPECT_EQ(marks(), 0) << "that ship has had its move";
}

TEST_F(Turn_Flow, ATouchedShipShowsItsReachAndGoesWhereTheNextTapSays)
{
    open_first_turn({destroyer_on({3, 6}), destroyer_on({4, 6})});
    const obj_Ships& ship = *board().player_ship_on({3, 6});

    tap_quad({3, 6});
    // Twelve quadrants lie within two steps across or along. {4, 6} is occupied, and {5, 6} can be
    // reached in two steps only through it, which leaves ten. {4, 5} stays in reach by way of {3,
    // 5}.
    EXPECT_EQ(marks(), 10) << "all within two steps, but for the neighbour and the water behind it";
    EXPECT_TRUE(game().any<obj_Ship_UI_Animation>());
    step(45);
    EXPECT_FALSE(game().any<obj_Ship_UI_Animation>());

    // A tap that misses the marks calls the move off.
    tap_quad({5, 6});
    // {4, 5} was marked a moment ago, so this tap would send the ship if the tap before it had not
    // cancelled the selection.
    tap_quad({4, 5});
    step(10);
    EXPECT_TRUE(ship.Move_Available);

    tap_quad({3, 6});
    tap_quad({4, 5});
    // The wait ends when the position equals the centre exactly, so the ship must arrive on the
    // spot and not merely near it.
    EXPECT_TRUE(step_until([&] { return ship.position() == center_of({4, 5}); }, 200));
    // The move is charged once it has been sailed, on the turn controller's next step.
    step();
    EXPECT_EQ(turns().Player1_Turns, 1);
}

TEST(Turn_Flow_Last_Move, ThePhaseEndsOnlyOnceTheLastMoveHasBeenSailed)
{
    struct Case {
        const char* move;
        Quad goal;
        bool dragged = false;
    };
    // The cases vary direction, length and turns, since each of them changes how long the ship is
    // under way.
    const std::vector<Case> cases{
        {"one up the column", {3, 6}},
        {"two up the column", {3, 5}},
        {"one along the row", {4, 7}},
        {"two along the row", {5, 7}},
        {"one the other way along the row", {2, 7}},
        {"two the other way along the row", {1, 7}},
        {"one down the column", {3, 8}},
        {"diagonal, up and left", {2, 6}},
        {"diagonal, down and right", {4, 8}},
        {"dragged along the row", {4, 7}, true},
    };
    for (const auto& [move, goal, dragged] : cases) {
        SCOPED_TRACE(move);
        Game_Rig rig;
        // With a single ship and no enemy, this one move is also the last of the phase.
        open_first_turn(rig, {destroyer_on({3, 7})});
        Game& game = rig.game();
        const obj_Ships& ship = *game.the<obj_Board_Controller>().player_ship_on({3, 7});

        if (dragged) {
            rig.drag({rig.over(center_of({3, 7})), rig.over(center_of(goal))});
        } else {
            rig.tap_quad({3, 7});
            rig.tap_quad(goal);
        }
        // Stops at the first step of the new phase, so the checks below would catch a ship that
        // was still sailing when the phase changed.
        ASSERT_TRUE(rig.step_until([&] { return game.phase() == Battle_Phase::Squadron; }, 300));
        EXPECT_EQ(game.the<obj_Board_Controller>().player_ship_on(goal), &ship);
        EXPECT_EQ(ship.position(), center_of(goal));
        EXPECT_EQ(ship.speed, 0);
        EXPECT_FALSE(scr_AI_Anyone_Moving(game));
    }
}

TEST_F(Turn_Flow, TheTurnComesBackOnlyOnceTheEnemyHasSailedItsMove)
{
    // The player needs a second ship here: with no move left there would be no turn to come back
    // to.
    open_first_turn({destroyer_on({3, 7}), destroyer_on({2, 7})}, {destroyer_on({1, 3})});
    // Keeps the AI from moving by itself, so that the move below is the enemy's only one.
    game().the<AI>().running = false;
    drag_through({{3, 7}, {3, 6}});
    wait_for_turn_of(Side::Player2);

    // The enemy's move, as its scripts make one: sideways, so that the ship must turn before it sets off.
    obj_Ships& enemy = *game().the<AI>().Enemy_Ships.at(0).ship;
    ASSERT_TRUE(scr_AI_Send_Ship_Direct(enemy, center_of({2, 3}), Steps::Four_Way));
    scr_AI_Turn_End(game());
    // Waits for the turn alone, unlike wait_for_turn_of, which would also wait for the ship to
    // stop and so hide a turn handed back too early.
    wait_for([&] { return game().battle().Turn == Side::Player1; }, "the player's turn", 300);
    EXPECT_EQ(enemy.position(), center_of({2, 3}));
    EXPECT_EQ(enemy.speed, 0);
}

TEST_F(Turn_Flow, AnIdleEnemyForfeitsItsMove)
{
    open_first_turn({destroyer_on({3, 7}), destroyer_on({2, 7})},
                    {destroyer_on({1, 3}), destroyer_on({6, 3})});
    game().the<AI>().running = false;
    drag_through({{3, 7}, {3, 6}});
    wait_for_turn_of(Side::Player2);
    // The forfeit falls between 58 and 63 steps into the enemy's turn.
    step(58);
    EXPECT_EQ(game().battle().Turn, Side::Player2);
    step(5);
    EXPECT_EQ(game().battle().Turn, Side::Player1);
    EXPECT_EQ(turns().Player2_Turns, 1);
}

TEST_F(Turn_Flow, ARoundGoesThroughEveryPhase)
{
    // Without ships on either side there is nothing to move, so the tactical phase passes without
    // input.
    open_first_turn({});
    EXPECT_FALSE(game().any<obj_FF_Button>());
    wait_for(Battle_Phase::Squadron);
    const auto tap_counter = [&] {
        tap(game().the<obj_Ready_Counter>().press_area().center());
        return game().phase();
    };
    // The existence check comes first because the camera may not have been created yet.
    wait_for([&] { return game().any<obj_Zoomer_Camera>() && game().the<obj_Zoomer_Camera>().Zoom_Finished; },
             "the zoom");
    // The same tap moves the battle on once a fighter has been added, so it is the empty deck that
    // holds it back.
    EXPECT_EQ(tap_counter(), Battle_Phase::Squadron) << "the deck is empty";

    tap(game().the<obj_Fighter_Button>().press_area().center());
    step(3);
    EXPECT_EQ(tap_counter(), Battle_Phase::Deploy);
    EXPECT_TRUE(game().any<obj_Squadron>());
    EXPECT_EQ(game().frame_rate, 30);

    // Stands in for both sides finishing their deployment; the controller needs both flags before
    // it goes live.
    turns().Player1_Deployed = turns().Player2_Deployed = true;
    step(2);
    EXPECT_EQ(game().phase(), Battle_Phase::Live);
    EXPECT_EQ(game().frame_rate, 35);
    // 525 is 15 times the live frame rate of 35, so a change to one of them calls for a look at
    // the other.
    EXPECT_EQ(turns().Live_Timer, 525);
    EXPECT_TRUE(game().any<obj_FF_Button>());
}

TEST_F(Turn_Flow, AQuietLivePhaseEndsEarlyAndALostShipCostsAMoveForGood)
{
    open_first_turn({destroyer_on({3, 7}), destroyer_on({2, 7})});
    EXPECT_EQ(turns().Player1_Total_Turns, 2);
    // The ship is lost without any combat, so the live phase stays quiet and has no reason to run
    // its full time.
    board().player_ship_on({2, 7})->HP = 0;
    turns().begin_phase(Battle_Phase::Live);
    // The early end comes at step 47 or 48, long before the 525 steps of a full live phase.
    step(46);
    EXPECT_EQ(game().phase(), Battle_Phase::Live);
    step(2);
    EXPECT_EQ(turns().Round_Number, 2);
    EXPECT_EQ(turns().Player1_Total_Turns, 1);
}

TEST_F(Turn_Flow, ATouchPicksAShipForRepairOnlyWhileTheRepairWaitsInTheLivePhase)
{
    open_first_turn({destroyer_on({3, 7})});
    // Set before the first tap, so that the phase is the one thing that differs between the two
    // attempts.
    board().Weapon_Selection = true;
    tap_quad({3, 7});
    EXPECT_FALSE(board().Weapon_Selected_Ship);

    turns().begin_phase(Battle_Phase::Live);
    step();
    tap_quad({3, 7});
    EXPECT_TRUE(board().Weapon_Selected_Ship);
}

TEST_F(Turn_Flow, InSuddenDeathTheCarriersRamOneRowEachRound)
{
    open_first_turn({});
    turns().begin_phase(Battle_Phase::Live);
    turns().alarm.fill(0);
    game().create<obj_Sudden_Death>({});
    // The reference follows the carrier through the round, while the next line copies its
    // readiness from before.
    const auto& carrier = game().the<obj_Carrier>();
    const double ready = carrier.Ready;
    step();
    EXPECT_TRUE(shows("RAMMING SPEED"));

    wait_for(Battle_Phase::Squadron);
    // One row up from the starting line, y growing downwards.
    EXPECT_EQ(carrier.y, Player1_Carrier_y_Start - y_Quad_Height);
    // The carrier's income arrives twice during this round.
    EXPECT_EQ(carrier.Ready, ready + 2 * carrier.Turn_Ready);
    // A round of ramming does not advance the round number.
    EXPECT_EQ(turns().Round_Number, 1);
    EXPECT_FALSE(game().any<obj_Sudden_Death>());
    // The view is still zoomed in when the squadron phase begins.
    EXPECT_LT(game().view.height(), y_Resolution);
}

TEST(Sudden_Death, TheWeakerCarrierSinksAtTheRamLineAndATieGoesAgainstThePlayer)
{
    constexpr double enemy_hit_points = 200;
    struct Case {
        double player_hit_points;
        Side winner;
    };
    // One point either side of the enemy's 200, and the tie, which goes to the enemy.
    const std::vector<Case> cases{{201, Side::Player1}, {200, Side::Player2}, {199, Side::Player2}};

    for (const auto& [player_hit_points, winner] : cases) {
        SCOPED_TRACE(player_hit_points);
        Game_Rig rig;
        rig.open_battle({.prepare = [](Game& game) { game.current_level().Ships.clear(); }});
        Game& game = rig.game();
        obj_Carriers& player = game.the<obj_Carrier>();
        obj_Carriers& enemy = game.the<obj_AI_Carrier>();
        player.HP = player_hit_points;
        enemy.HP = enemy_hit_points;
        game.create<obj_Sudden_Death>({});

        // Two rounds, with no aircraft between them, leave the carriers short of the line.
        for (int round = 0; round < 2; ++round) {
            rig.wait_for(Battle_Phase::Squadron);
            // Goes straight to the live phase, skipping the deployment of squadrons.
            game.the<obj_Turn_Controller>().begin_phase(Battle_Phase::Live);
        }
        rig.wait_for([&] { return player.HP <= 0 || enemy.HP <= 0; }, "the collision", 200);
        EXPECT_EQ(player.y, 690);
        // The winner keeps all its hit points and the loser drops to 0; the difference between
        // them is not what gets subtracted.
        EXPECT_EQ(player.HP, winner == Side::Player1 ? player_hit_points : 0);
        EXPECT_EQ(enemy.HP, winner == Side::Player2 ? enemy_hit_points : 0);

        rig.wait_for([&] { return game.any<obj_Match_Ender>(); }, "the results", 200);
        EXPECT_EQ(game.the<obj_Match_Ender>().Winner, winner);
        EXPECT_FALSE(game.any<obj_Sudden_Death_Cameraman>());
    }
}

TEST(Turn_Income, DependsOnDifficultyAndOnTheSimulator)
{
    using enum Level_Kind;
    struct Case {
        Battle_Plan plan;
        int player, enemy;
    };
    // The last two numbers are added to each carrier's regular income. One star takes a point from
    // the enemy, -1 becoming -2 and, on hard, 0 becoming -1; on hard it also lifts the player from
    // 0 to 1.
    const std::vector<Case> cases{
        {{.level = obj_lvl_1_4}, 1, -1},
        {{.level = obj_lvl_1_1}, 0, -1},
        {{.level = obj_lvl_1_4, .difficulty = DIFFICULTY_HARD}, 0, 0},
        {{.level = obj_lvl_1_4, .stars = 1}, 1, -2},
        {{.level = obj_lvl_1_4, .difficulty = DIFFICULTY_HARD, .stars = 1}, 1, -1},
    };
    for (const auto& [plan, player_handicap, enemy_handicap] : cases) {
        Game_Rig rig;
        rig.open_battle(plan);
        rig.wait_for(Battle_Phase::Tactical);
        auto& player = rig.game().the<obj_Carrier>();
        auto& enemy = rig.game().the<obj_AI_Carrier>();
        // Has to be set after the tactical phase begins and before the step that pays the income.
        // The fraction is dropped first, so 2.5 counts as 2.
        player.Ready = enemy.Ready = 2.5;
        rig.step();
        EXPECT_EQ(player.Ready, 2 + player.Turn_Ready + player_handicap);
        EXPECT_EQ(enemy.Ready, 2 + enemy.Turn_Ready + enemy_handicap);
    }
}

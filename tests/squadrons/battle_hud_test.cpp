/*
 * Plays whole battles through taps and checks how the on-screen controls answer: ending a turn,
 * fast-forwarding, surrendering, and answering a briefing. A test opens a battle through the rig,
 * taps fixed points or the positions of live buttons, and then reads what was drawn or what state
 * the game is in. Tests about the end of a battle either surrender or set a carrier's hit points
 * to zero, and take the result from the match ender.
 */
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/ui/buttons.hpp"
#include "squadrons/hud/fast_forward.hpp"
#include "squadrons/hud/surrender.hpp"
#include "squadrons/hud/tactical_bar.hpp"
#include "support/battle_touches.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"

#include <gtest/gtest.h>

namespace {

const Fleet_Entry escort{.kind = Kind::obj_Destroyer, .quad = {1, 9}, .guns = {Kind::obj_Deck_Gun}};
constexpr Point the_x{700, 50};

class Battle_Hud : public testing::Test {
protected:
    obj_Battle_End_Button& surrender() const { return game.the<obj_Battle_End_Button>(); }

    // Gives the side recorded by the match ender, waiting for it with a limit of 70. If none
    // appears, wait_for throws, so the lookup below is not reached without one.
    Side winner()
    {
        rig.wait_for([this] { return game.any<obj_Match_Ender>(); }, "the results", 70);
        return game.the<obj_Match_Ender>().Winner;
    }

    // Has to stay above `game`, whose initializer calls into it: members are built in the order
    // they are declared.
    Game_Rig rig;
    Game& game = rig.game();
};

TEST_F(Battle_Hud, EndingTheTurnTakesTwoTaps)
{
    rig.open_battle({.fleet = {escort}});
    rig.wait_for(Battle_Phase::Tactical);
    rig.step(5);
    const Point button = game.the<obj_Tactical_GUI>().position();
    EXPECT_TRUE(rig.shows("MOVE SHIPS"));
    // The first tap only turns the caption into a question. It is still the player's turn until
    // the same spot is tapped again.
    rig.tap(button);
    EXPECT_TRUE(rig.shows("END TURN?"));
    EXPECT_EQ(game.battle().Turn, Side::Player1);
    rig.tap(button);
    EXPECT_TRUE(rig.shows("ENEMY MOVES"));
}

TEST_F(Battle_Hud, FastForwardLastsForOneLivePhaseFromTheSecondOn)
{
    rig.open_battle();
    EXPECT_FALSE(game.any<obj_FF_Button>());
    launch_squadron(rig, 1, 0, {{310, 800}, {100, 700}, {650, 700}});
    EXPECT_TRUE(rig.shows(":14") || rig.shows(":15"));
    EXPECT_EQ(game.frame_rate, 35);
    // The tap lifts the rate from 35 to 60. The tactical phase that follows must bring it to 30,
    // or the faster pace would outlast the live phase.
    rig.tap({50, 50});
    EXPECT_EQ(game.frame_rate, 60);
    rig.wait_for(Battle_Phase::Tactical);
    rig.step(20);
    EXPECT_EQ(game.frame_rate, 30);
    EXPECT_FALSE(game.any<obj_FF_Button>());
}

TEST_F(Battle_Hud, SurrenderAsksFirstAndThenSinksTheFleet)
{
    rig.open_battle({.fleet = {escort}});
    rig.tap(the_x);
    // Refusing first shows that the question can be dropped without ending the battle, and that
    // the same corner brings it back.
    rig.tap(surrender().Cancel_Button_ID->tap_point());
    EXPECT_FALSE(rig.shows("Surrender?"));
    rig.tap(the_x);
    EXPECT_TRUE(rig.shows("Surrender?"));
    rig.tap(surrender().OK_Button_ID->tap_point());

    EXPECT_EQ(winner(), Side::Player2);
    EXPECT_FALSE(game.any<obj_Carrier>());
    // The escort would make it three, so this also proves that the player's ship went down with
    // the carrier.
    EXPECT_EQ(game.count<obj_Ships>(), 2) << "only the enemy's are left";
}

TEST_F(Battle_Hud, TheLessonInMovingIsWaivedWhenNoShipCanMove)
{
    // Between the shore, the carrier and a battleship that is still cooling down.
    rig.open_battle({.level = Level_Kind::obj_lvl_1_3,
                     .fleet = {{.kind = Kind::obj_Destroyer, .quad = {2, 10}},
                               {.kind = Kind::obj_Battleship, .quad = {2, 9}}}});
    // If the lesson still insisted on a move, the phase would not end and this call would throw
    // after its last attempt.
    pass_tactical_phase(rig);
    EXPECT_EQ(game.phase(), Battle_Phase::Squadron);
}

TEST_F(Battle_Hud, TheFirstThreeLevelsOfferNoSurrender)
{
    rig.open_battle({.level = Level_Kind::obj_lvl_1_3});
    rig.step(10);
    rig.tap(the_x);
    // Looks for the button's sprite as well as the question, since either one alone could be
    // missing.
    EXPECT_FALSE(rig.shows(spr_Surrender_Button));
    EXPECT_FALSE(rig.shows("Surrender?"));
}

TEST_F(Battle_Hud, AReplaysBriefingStaysUntilItIsAnswered)
{
    // One star makes open_map record the level as complete, which turns this battle into a replay.
    rig.open_battle({.stars = 1});
    pass_tactical_phase(rig);
    rig.step(5);
    EXPECT_TRUE(rig.shows("Sink all enemy ships"));
    EXPECT_TRUE(rig.shows("SIMULATOR"));
    rig.tap(surrender().Cancel_Button_ID->tap_point());
    rig.step(5);
    EXPECT_FALSE(rig.shows("Sink all enemy ships"));
}

TEST_F(Battle_Hud, WhenBothCarriersSinkTogetherThePlayerWins)
{
    rig.open_battle();
    // Both are set before the next step, so neither carrier is seen to sink before the other.
    game.the<obj_Carrier>().HP = game.the<obj_AI_Carrier>().HP = 0;
    rig.step(30);
    EXPECT_EQ(game.count<obj_Battle_End_Cameraman>(), 1);
    EXPECT_DOUBLE_EQ(game.view.width(), 375);
    EXPECT_EQ(winner(), Side::Player1);
    EXPECT_FALSE(game.any<obj_Ships>());
}

TEST_F(Battle_Hud, ShipsThatGoDownWithTheirCarrierFailASinkAllObjective)
{
    rig.open_battle({.stars = 1});
    game.the<obj_AI_Carrier>().HP = 0;
    // The battle and the objective are judged apart: losing the carrier gives the player the win,
    // while the level still records a failure.
    EXPECT_EQ(winner(), Side::Player1);
    EXPECT_TRUE(game.current_level().Objective_Failure);
}

} // namespace

/*
 * Follows a squadron from the deck to the air: aircraft are queued for points, the view zooms in,
 * the radar opens, a flight path is drawn and the deck is launched. The fixture stops at the start
 * of a squadron phase, and its tests take the later steps with the touch helpers, in that same
 * order, since each stage opens the next. The tutorial test stands apart and plays from the title
 * screen to victory.
 */
#include "assets.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_info.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "hub/title/main_menu.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/pre_squad.hpp"
#include "squadrons/squadron.hpp"
#include "squadrons/zoom_camera.hpp"
#include "support/battle_touches.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/effects/screen_shake.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::vector<Point> short_patrol{{310, 800}, {100, 700}, {100, 1000}};

/// Level 2-1, whose three anti-air destroyers stand in row 3, at the start of its first squadron phase.
class Squadron_Phase : public testing::Test {
protected:
    // Ready is set last, once the squadron phase has begun, so that each test starts with exactly
    // 30 points to spend.
    Squadron_Phase()
    {
        rig.open_battle({.level = Level_Kind::obj_lvl_2_1});
        pass_tactical_phase(rig);
        rig.step();
        carrier().Ready = 30;
    }

    obj_Carrier& carrier() const { return rig.game().the<obj_Carrier>(); }
    obj_Pre_Squad& deck() const { return rig.game().the<obj_Pre_Squad>(); }
    // Follows the carrier's handle, so a squadron must exist already. The tests call this after
    // open_radar, which waits for one.
    obj_Squadron& squadron() const { return *carrier().Previous_Squad_ID; }

    Game_Rig rig;
};

TEST_F(Squadron_Phase, AircraftQueueInFormationAndATapOnTheCarrierRefundsThem)
{
    queue_aircraft(rig, 10, 0);
    std::vector<int> rows;
    for (const Deck_Entry& entry : deck().Aircraft) {
        rows.push_back(entry.Aircraft_Row);
    }
    // The ranks hold one, two, three and three aircraft, and the tenth goes back to row 3.
    EXPECT_EQ(rows, (std::vector{1, 2, 2, 3, 3, 3, 4, 4, 4, 3}));
    rig.pointer.right_press(rig.game().the<obj_Bomber_Button>().press_area().center());
    rig.step(2);
    // Ten fighters and the bomber have cost 13 of the 30 points. One tap on the carrier has to
    // give all 13 back.
    EXPECT_EQ(carrier().Ready, 17);
    EXPECT_EQ(rig.canvas.count(spr_Deck_Bomber), 2) << "the bomber and its shadow";

    rig.tap(rig.over(carrier().position()));
    EXPECT_EQ(carrier().Ready, 30);
    EXPECT_EQ(deck().Aircraft_i(), 0);
}

TEST_F(Squadron_Phase, AFullDeckTakesNoMoreAndLosesNoPoints)
{
    // The deck takes 17 fighters or 7 bombers. Both cases run in one battle, the second on the
    // deck that the first has emptied.
    for (const auto& [fighters, bombers, capacity] : {std::tuple{1, 0, 17}, std::tuple{0, 1, 7}}) {
        // Three taps more than the deck can hold: 20 for fighters, 10 for bombers. The extra ones
        // must be ignored.
        for (int tap = 0; tap < capacity + 3; ++tap) {
            queue_aircraft(rig, fighters, bombers);
            rig.step();
        }
        EXPECT_EQ(deck().Aircraft_i(), capacity);
        EXPECT_FALSE(rig.game().the<obj_Fighter_Button>().Active);
        rig.tap(rig.over(carrier().position()));
        // Had a refused tap cost anything, emptying the deck would not bring the points back to
        // 30.
        EXPECT_EQ(carrier().Ready, 30);
        rig.step(10);
        EXPECT_TRUE(rig.game().the<obj_Fighter_Button>().Active);
    }
}

TEST_F(Squadron_Phase, TheCounterWaitsForAnAircraftAndForTheZoom)
{
    const Point counter = rig.game().the<obj_Ready_Counter>().position();
    queue_aircraft(rig, 1, 0);
    // An aircraft is waiting but the zoom is not finished, so the counter does not answer.
    rig.tap(counter);
    EXPECT_EQ(rig.game().phase(), Battle_Phase::Squadron);

    rig.step(40);
    EXPECT_DOUBLE_EQ(rig.game().view.width(), 150);
    EXPECT_NEAR(distance(rig.game().view.center(), carrier().position()), 0, 0.001);
    // Now the other way round: the zoom is finished, but this tap empties the deck, so the counter
    // has nothing to launch.
    rig.tap(rig.over(carrier().position()));
    rig.tap(counter);
    EXPECT_EQ(rig.game().phase(), Battle_Phase::Squadron);
}

TEST_F(Squadron_Phase, TheViewComesHomeEvenFromAZoomBegunInAShake)
{
    // Ending the present zoom makes the next one begin while the screen is shaking. The view must
    // then return to home_view and not to wherever the shake had moved it.
    rig.game().the<obj_Zoomer_Camera>().end_zoom();
    shake_screen(rig.game(), 10, 0.2);
    queue_aircraft(rig, 1, 0);
    open_radar(rig);
    rig.step(2);
    EXPECT_FALSE(rig.game().any<obj_Zoomer_Camera>());
    EXPECT_EQ(rig.game().view.center(), home_view.center());
    EXPECT_EQ(rig.game().view.height(), home_view.height());
}

TEST_F(Squadron_Phase, AShortPathIsRefusedAndTheHandleStartsOver)
{
    queue_aircraft(rig, 1, 0);
    open_radar(rig);
    EXPECT_TRUE(rig.shows("DRAW FLIGHT PATH"));
    // A touch held near the carrier for three steps brings up the prompt but adds no point to the
    // path.
    rig.hold({375, 950}, 3);
    EXPECT_TRUE(rig.shows("EXIT FLIGHT ZONE"));
    EXPECT_EQ(squadron().path.i(), 0);

    draw_flight_path(rig, {{310, 600}});
    EXPECT_TRUE(rig.shows("PATH TOO SHORT"));
    // The helper throws when its tap does not start the live phase, which is how a refused path
    // shows itself here.
    EXPECT_THROW(press_deploy(rig), std::runtime_error);

    draw_flight_path(rig, short_patrol);
    EXPECT_TRUE(rig.shows("DEPLOY"));
    // The drag stops at {100, 1000}, yet the path ends at the carrier: the way home is added to
    // what was drawn.
    EXPECT_EQ(squadron().path.points().back().at, carrier().position());
}

TEST_F(Squadron_Phase, APathShowsDangerAndTargetsAndEndsWithItsFuel)
{
    queue_aircraft(rig, 0, 1);
    open_radar(rig);
    draw_flight_path(rig, {{375, 114}, {700, 114}, {700, 700}, {50, 700}, {50, 100}});
    const auto& points = squadron().path.points();
    EXPECT_TRUE(points[2].Safe_Point);
    EXPECT_FALSE(std::ranges::all_of(points, &Flight_Path::Path_Point::Safe_Point));
    // The drag goes on to x = 50, so a point this late in the path would lie far to the left if
    // the fuel had not run out. The very last point is no use for this, as a path ends at the
    // carrier.
    EXPECT_GT(points[points.size() - 4].at.x, 500) << "the path went on beyond its fuel";
    EXPECT_TRUE(rig.game().the<obj_AI_Carrier>().mark.Squad_Target);
    EXPECT_TRUE(rig.shows("TARGET 1"));
    EXPECT_TRUE(rig.played(snd_Target_Aquired));

    draw_flight_path(rig, short_patrol);
    EXPECT_FALSE(rig.shows("TARGET"));
}

TEST_F(Squadron_Phase, TheDeckIsLaunchedRankByRankAndTheNextRoundHasItsOwn)
{
    queue_aircraft(rig, 6, 1);
    open_radar(rig);
    draw_flight_path(rig, short_patrol);
    press_deploy(rig);
    // A handle becomes empty when its object is destroyed, so it can tell later whether the first
    // squadron is gone.
    const Handle<obj_Squadron> first_squadron = &squadron();
    std::vector<int> launched{squadron().Pre_Squad_i};
    // The deck lasts until its aircraft are launched. Each new value of the counter is noted once,
    // and its steps show the size of each rank: 1, 3, 6, 7 means ranks of one, two, three and one.
    while (rig.game().any<obj_Pre_Squad>()) {
        rig.step();
        if (squadron().Pre_Squad_i != launched.back()) {
            launched.push_back(squadron().Pre_Squad_i);
        }
    }
    // Zero is there only if nothing had left the deck when the list was begun, so it is dropped.
    std::erase(launched, 0);
    EXPECT_EQ(launched, (std::vector{1, 3, 6, 7}));

    launch_squadron(rig, 1, 0, short_patrol);
    rig.step(3);
    EXPECT_FALSE(first_squadron);
    // One aircraft and not eight: the new squadron does not carry on the count of the first.
    EXPECT_EQ(squadron().Aircraft_Count, 1);
}

TEST(Tutorial, IsPlayedFromTheTitleScreenToTheBasesFallByTouchesAlone)
{
    Game_Rig rig;
    Game& game = rig.game();
    rig.step(60);
    rig.tap(game.the<obj_Main_Menu>().Easy_Button->tap_point());
    read_message(rig);
    for (const Hint hint : {HINT_ENEMY_CARRIER, HINT_BOMBERS}) {
        close_hint(rig);
        EXPECT_TRUE(game.info().Popup_Sent[hint]);
    }
    // Taps both buttons once. Only the bomber's tap may put an aircraft on the deck.
    queue_aircraft(rig, 1, 1);
    EXPECT_EQ(game.the<obj_Pre_Squad>().Aircraft_i(), 1) << "the tutorial has no fighters";
    close_hint(rig);
    open_radar(rig);
    draw_flight_path(rig, {{250, 740}, {150, 560}, {190, 340}, {375, 130}, {480, 100}});
    EXPECT_TRUE(
        std::ranges::all_of(game.the<obj_Squadron>().path.points(), &Flight_Path::Path_Point::Safe_Point));
    press_deploy(rig);

    ASSERT_TRUE(rig.step_until([&game] { return game.any<obj_Match_Ender>(); }, 600));
    EXPECT_EQ(game.the<obj_Match_Ender>().Winner, Side::Player1);
    EXPECT_FALSE(game.any<obj_AI_Carrier>());
    EXPECT_TRUE(rig.played(snd_Victory1));
}

} // namespace

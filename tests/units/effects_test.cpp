/*
 * Checks the short-lived effects of a battle by counting what they leave in the game, on the
 * canvas or in the view after a known number of steps. Most tests use a Firing_Range with dummies,
 * and the sea test opens a full battle because it depends on the phases and the radar. Durations
 * are tested exactly, so a change to a fade, a decay or a spawn count shows up here as a different
 * number.
 */
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "support/battle_touches.hpp"
#include "support/firing_range.hpp"
#include "units/effects/blasts.hpp"
#include "units/effects/debris.hpp"
#include "units/effects/explosions.hpp"
#include "units/effects/fog_of_war.hpp"
#include "units/effects/screen_shake.hpp"
#include "units/effects/water.hpp"
#include "units/ships/ship.hpp"
#include "units/spawn.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Effects, TheCarrierBlastGrowsForSixtyStepsAndLeavesNothingBehind)
{
    Firing_Range range;
    Dummy& carrier = range.dummy(Side::Player2, {375, 500});
    Timed_Blast blast;
    for (int run = 0; run < 60; ++run) {
        // The blast takes the carrier by reference, so it must still be there before all sixty
        // calls. It may go in the last one.
        ASSERT_TRUE(carrier.exists());
        blast.scr_Super_Explode(carrier);
    }
    EXPECT_TRUE(blast.Super_Explosion_Finished);
    EXPECT_FALSE(carrier.exists());
    // No step has run since the first call, so nothing has expired yet and the counts are the
    // totals of all sixty calls.
    EXPECT_EQ(range.game().count<obj_Explosion>(), 185);
    EXPECT_EQ(range.game().count<obj_Debris>(), 185);

    range.step(41);
    EXPECT_FALSE(range.game().any<obj_Particles>());
}

TEST(Effects, AShakeRunsOutAndANewOneReplacesIt)
{
    Firing_Range range;
    // Plays 60 steps and counts those in which the view is off its home position. That is longer
    // than the shakes used here, so each count starts from a still view.
    const auto steps_of_jitter = [&] {
        int steps = 0;
        for (int now = 0; now < 60; ++now) {
            range.step();
            steps += range.game().view.top != home_view.top ? 1 : 0;
        }
        return steps;
    };
    // The strength falls by 0.2 a step, so 10 lasts 10 / 0.2 = 50 steps.
    shake_screen(range.game(), 10, 0.2);
    EXPECT_EQ(steps_of_jitter(), 50);
    shake_screen(range.game(), 10, 0.2);
    // The weaker shake wins because it is newer: 2 / 0.2 = 10 steps. Adding the two would give 60,
    // and keeping the stronger would give 50.
    shake_screen(range.game(), 2, 0.2);
    EXPECT_EQ(steps_of_jitter(), 10);
}

TEST(Effects, AHitRocksAShipAlongTheShotAndItSettlesWhereItWas)
{
    Firing_Range range;
    Armed_Unit& ship = spawn_unit(range.game(), {.kind = Kind::obj_Destroyer, .quad = {2, 7}});
    range.step(2);
    const Point seat = ship.position();
    ship.wobble.scr_Object_Shake_Shake(4, 90);
    range.step(13);
    EXPECT_TRUE(ship.wobble.Shaking);
    EXPECT_NE(ship.x, seat.x);
    EXPECT_NEAR(ship.y, seat.y, 1e-9);
    // The fourteenth step must restore the seat exactly, with no rounding left over from the
    // rocking.
    range.step();
    EXPECT_EQ(ship.position(), seat);
}

TEST(Effects, DebrisSplashesOnWaterAndOffTheBoardButNotOnLand)
{
    Firing_Range range({.level = Level_Kind::obj_lvl_1_5});
    Game& game = range.game();
    const auto ripples_at = [&](Point at) {
        const std::size_t before = game.battle().Ripples.size();
        scr_Splash_For_Scrap(game, at);
        return game.battle().Ripples.size() - before;
    };
    // This quadrant is no island spot and still gets no ripples, so the splash has to recognise
    // other land too.
    ASSERT_FALSE(scr_Is_Island_Spot(game, {1, 1}));
    EXPECT_EQ(ripples_at(center_of({1, 1})), 0);
    EXPECT_EQ(ripples_at(center_of({4, 9})), 3);
    EXPECT_EQ(ripples_at({-5, 50}), 3);
}

TEST(Effects, TheSeaShowsItsDetailOnlyUnderTheZoom)
{
    Game_Rig rig;
    rig.open_battle({.level = Level_Kind::obj_lvl_1_2});
    rig.game().create<o_WaterController_360Angle>({});
    const Background_Layer& detail = rig.game().backgrounds[7];
    rig.wait_for(Battle_Phase::Squadron);
    EXPECT_EQ(detail.alpha, 0);
    rig.step(120);
    EXPECT_EQ(detail.alpha, 0.7);

    queue_aircraft(rig, 1, 0);
    open_radar(rig);
    // More than half of 0.7 is left just after the radar opens, so the detail has to fade out
    // rather than vanish at once.
    EXPECT_GT(detail.alpha, 0.35);
    rig.step(90);
    EXPECT_EQ(detail.alpha, 0);
}

TEST(Effects, OnlyThePlayersUnitsOpenTheFog)
{
    Firing_Range range;
    range.dummy(Side::Player2, {100, 300}).unitSIGHT_RADIUS = 200;
    range.game().create<objFogOfWar>({});
    // The largest count of 30 frames is kept, so a hole cut by the enemy dummy in even one frame
    // would push it above 2.
    int most_holes = 0;
    for (int now = 0; now < 30; ++now) {
        range.step();
        most_holes = std::max(most_holes, range.canvas.count(sprLightInverse));
    }
    EXPECT_EQ(most_holes, 2) << "the carrier's, in each of the two layers";
}

} // namespace

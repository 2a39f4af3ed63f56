/*
 * Tests aircraft and helicopters by launching them on a Firing_Range and stepping the real game. A
 * test sets up hit points, targets or flags directly, runs a number of frames and then checks the
 * state left behind. Several tests run a table of cases on one range, so the order of the cases
 * and the clearing up after each of them matter. The expected numbers are the game's balance
 * values, and change with it.
 */
#include "units/aircraft/aircraft.hpp"

#include "assets.hpp"
#include "core/player_records.hpp"
#include "squadrons/reclaim_ready.hpp"
#include "squadrons/squadron_record.hpp"
#include "support/firing_range.hpp"
#include "units/aircraft/helicopter.hpp"
#include "units/carriers/carrier.hpp"
#include "units/effects/flare.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/bomb.hpp"
#include "units/weapons/missile.hpp"

#include <gtest/gtest.h>

namespace {

// The last point of this route is where a landing is expected.
const std::vector<Point> short_round{{300, 750}, {0, 0}, {500, 750}, {500, 1017}};
const std::vector<Point> long_leg{{320, 400}};

// Returns the aircraft once it has left the deck, and fails if that takes more than 40 frames.
// Tests about the runway itself launch directly instead.
obj_Aircraft& airborne(Firing_Range& range, Kind kind, Side side, const std::vector<Point>& route = long_leg)
{
    obj_Aircraft& aircraft = range.launch(kind, side, route);
    range.wait_for([&] { return !aircraft.Taking_Off; }, "the take-off", 40);
    return aircraft;
}

TEST(Aircraft, PayBackByHowTheirFlightEnds)
{
    enum class End { Landing, Recall, Shot_Down };
    struct Flight {
        Kind kind;
        End end;
        double refund;
    };
    Firing_Range range;
    auto& carrier = range.game().the<obj_Carrier>();
    // The same bomber pays back 4.5 when it lands but 1.5 when it is recalled. The flight that is
    // shot down must stay last, since the count of lost aircraft carries over from one flight to
    // the next.
    for (const Flight& flight : {Flight{Kind::obj_Fighter, End::Landing, 1.5},
                                 {Kind::obj_Bomber, End::Landing, 4.5},
                                 {Kind::obj_Bomber, End::Recall, 1.5},
                                 {Kind::obj_Fighter, End::Shot_Down, 0}}) {
        // Starts from nothing, so that Ready afterwards is the refund alone.
        carrier.Ready = 0;
        // The handle shows when the aircraft is gone. The squadron is taken by reference now,
        // because its count is read after that.
        const Handle aircraft = &airborne(range, flight.kind, Side::Player1, short_round);
        const Squadron_Record& squadron = *aircraft->Squad_Instance;
        EXPECT_FALSE(squadron.Taking_Off);
        EXPECT_EQ(squadron.Aircraft_Count, 1);

        if (flight.end == End::Recall) {
            aircraft->scr_Aircraft_Return_Ready();
        } else {
            if (flight.end == End::Landing) {
                ASSERT_TRUE(range.step_until([&] { return aircraft->Landing; }, 200));
                EXPECT_LT(distance(aircraft->position(), short_round.back()), 50);
            }
            // Both remaining endings come through here. The landing flight loses its hit points
            // too, and must still get its full refund and not count as lost.
            aircraft->HP = 0; // Too late for one that is landing.
        }
        // The aircraft's end is not enough: the refund is compared only when no obj_Reclaim_Ready
        // is left either.
        ASSERT_TRUE(
            range.step_until([&] { return !aircraft && !range.game().any<obj_Reclaim_Ready>(); }, 200));

        EXPECT_EQ(carrier.Ready, flight.refund);
        EXPECT_EQ(squadron.Aircraft_Count, 0);
        EXPECT_FALSE(range.game().any<obj_Player_Target>());
        EXPECT_EQ(range.game().player1().Aircraft_Lost, flight.end == End::Shot_Down ? 1 : 0);
    }
}

TEST(Aircraft, OneLostOnTheRunwayFreesItForTheNextWave)
{
    Firing_Range range;
    // Launched without waiting for the take-off, so that it is lost while its squadron is still
    // marked as taking off.
    obj_Aircraft& fighter = range.launch(Kind::obj_Fighter, Side::Player2, long_leg);
    const Squadron_Record& squadron = *fighter.Squad_Instance;
    fighter.HP = 0;
    range.step(2);
    EXPECT_FALSE(squadron.Taking_Off);
    EXPECT_EQ(range.game().player2().Aircraft_Lost, 1);
}

TEST(Aircraft, FlyAbreastAndTwiceAsFastOnAfterburner)
{
    Firing_Range range;
    obj_Aircraft& middle = range.launch(Kind::obj_Fighter, Side::Player1, {{324, 1}});
    const Point deck = middle.position();
    // The second fighter joins the same squadron from the same spot on the deck, so the gap of 50
    // checked below must come from the flight itself.
    const obj_Aircraft& wing =
        scr_Deploy_Aircraft(*middle.Squad_Instance, Kind::obj_Fighter, Side::Player1, 3, 3, deck);
    range.step(80);
    EXPECT_NEAR(wing.x - middle.x, -50, 2);
    EXPECT_NEAR(wing.y, middle.y, 2);
    EXPECT_NEAR(middle.speed, 4, 0.1);

    middle.Afterburning = true;
    range.step(60);
    EXPECT_NEAR(middle.speed, 8, 0.1);
    // With the 60 steps before, the afterburner has had 90, by which time it must have switched
    // itself off.
    range.step(30);
    EXPECT_FALSE(middle.Afterburning);
}

TEST(Aircraft, AFighterIsRearmedOnlyOnce)
{
    Firing_Range range;
    range.dummy(Side::Player2, {350, 600}, Target_Class::Air);
    std::vector<Point> patrol;
    // Eight laps give 16 points, with 15 legs of 140 pixels between them, 2100 in all. At a
    // cruising speed of about 4 that fills most of the 550 steps, so the fighter keeps turning
    // back towards the target and the route does not end the shooting early.
    for (int lap = 0; lap < 8; ++lap) {
        patrol.insert(patrol.end(), {{350, 780}, {350, 640}});
    }
    range.launch(Kind::obj_Fighter, Side::Player1, patrol);
    EXPECT_EQ(range.steps_with(snd_Missile_Launch, 550).size(), 4);
}

TEST(Aircraft, ABomberPassesOverADoomedShipAndBombsTheNext)
{
    Firing_Range range;
    Dummy& doomed = range.dummy(Side::Player2, {320, 750});
    // Bombs already on their way are booked against a ship. Here the booking equals its hit
    // points, so another bomb would be wasted on it.
    doomed.Incoming_Bomb_Damage = doomed.HP;
    const Dummy& next = range.dummy(Side::Player2, {320, 480});
    range.launch(Kind::obj_Bomber, Side::Player1, long_leg);

    ASSERT_TRUE(range.step_until([&] { return range.game().any<obj_Bomb>(); }, 200));
    EXPECT_TRUE(range.game().the<obj_Bomb>().TargetID.is(&next));
    // A bomb in the air is booked as 125 against its target, and the booking must be gone once it
    // has done its damage.
    EXPECT_EQ(next.Incoming_Bomb_Damage, 125);
    ASSERT_TRUE(range.step_until([&] { return next.damage() > 0; }, 100));
    EXPECT_EQ(next.Incoming_Bomb_Damage, 0);
}

TEST(Aircraft, CollideByTheirHitPoints)
{
    struct Collision {
        Kind first; ///< The older of the two, which meets the other first.
        double first_hp;
        double second_hp;
        double first_left;
        double second_left;
    };
    Firing_Range range;
    // The weaker aircraft is left with 0 and the other loses the weaker one's hit points, twice
    // over if a fighter is the weaker: 75 - 2 * 35 = 5, but 75 - 35 = 40 when a bomber is. Equal
    // ones both end at 0. The result is not cut off at zero: 50 - 70 = -20.
    for (const Collision& collision : {Collision{Kind::obj_Fighter, 35, 75, 0, 5},
                                       {Kind::obj_Fighter, 75, 35, 40, 0},
                                       {Kind::obj_Fighter, 35, 35, 0, 0},
                                       {Kind::obj_Fighter, 35, 50, 0, -20},
                                       {Kind::obj_Bomber, 35, 75, 0, 40}}) {
        obj_Aircraft& first = airborne(range, collision.first, Side::Player1);
        // Launched second, so that the first is the older. The first flies on during this
        // take-off, which is why the two are put together only afterwards.
        obj_Aircraft& second = airborne(range, Kind::obj_Bomber, Side::Player2);
        // Landing aircraft fly at an even speed, so that the two stay together for the step.
        first.Landing = second.Landing = true;
        second.set_position(first.position());
        first.HP = collision.first_hp;
        second.HP = collision.second_hp;
        range.step();

        EXPECT_EQ(first.HP, collision.first_left);
        EXPECT_EQ(second.HP, collision.second_left);
        // Sends both away, so that the next pair does not meet them.
        first.scr_Aircraft_Return_Ready();
        second.scr_Aircraft_Return_Ready();
    }
}

TEST(Aircraft, FlaresDrawOffOneMissileEachStep)
{
    Firing_Range range;
    obj_Aircraft& bomber = airborne(range, Kind::obj_Bomber, Side::Player1);
    bomber.Flare_On = true;
    for (int missile = 0; missile < 2; ++missile) {
        range.game().create<obj_Missile>({320, 600}, Side::Player2, &bomber, 270, obj_Missile::Launcher::SAM);
    }
    // Two missiles take two flares, one in each of the first two steps. The third step adds none,
    // as neither missile is after the bomber any more.
    for (const int flares : {1, 2, 2}) {
        range.step();
        EXPECT_EQ(range.game().count<obj_Flare>(), flares);
    }
    for (const obj_Missile& missile : range.game().all<obj_Missile>()) {
        EXPECT_FALSE(missile.TargetID.is(&bomber));
    }
}

TEST(Helicopters, EveryRouteEndsInRangeOfTheCarrierAndWhereAPathCanBeDrawn)
{
    Firing_Range range({.level = Level_Kind::obj_lvl_1_2, .difficulty = DIFFICULTY_HARD});
    const auto& carrier = range.game().the<obj_Carrier>();
    ASSERT_EQ(range.game().count<obj_Helicopter>(), 3);
    // Long enough for all three helicopters to fly their paths to the end, which path_progress
    // confirms below.
    range.step(1700);

    for (const obj_Helicopter& helicopter : range.game().all<obj_Helicopter>()) {
        EXPECT_EQ(helicopter.HP, 180);
        EXPECT_EQ(helicopter.path_progress(), 1);
        EXPECT_GT(distance(helicopter.position(), carrier.position()), 1.5 * x_Quad_Width);
    }
    // The count covers the whole run so far, so only the difference tells what was fired from the
    // final positions: three shots in 30 steps, as many as there are helicopters.
    const int shots_before = range.audio.times_played(snd_Gun_Shot);
    range.step(30);
    EXPECT_EQ(range.audio.times_played(snd_Gun_Shot) - shots_before, 3);
    EXPECT_LT(carrier.HP, carrier.HP_Total);
}

} // namespace

/*
 * Tests the mounted guns on a Firing_Range: when they fire, how hard they hit, what they aim at
 * and what silences them. Guns stand at one spot with dummies placed around them, and the firing
 * rhythm is read from the steps in which the report of a shot is heard. Damage is made predictable
 * by forcing the random source before each frame. Tests that loop over several guns share one
 * range, so they must clear away the gun and its target before the next pair.
 */
#include "units/weapons/guns.hpp"

#include "assets.hpp"
#include "core/player_records.hpp"
#include "support/firing_range.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/rocket.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// The target lies 90 pixels up from the guns, at direction 90, so a barrel pointed at 90 is
// already on it.
constexpr Point battery{375, 650};
constexpr Point ahead{375, 560};

// Takes the direction the barrel should point in and adds the kind's own offset, because
// image_angle turns the whole picture. The sum is wrapped back into the range of an angle.
void point_barrel(obj_Guns& gun, double barrel)
{
    gun.image_angle = wrap_angle(barrel + turret_angle_offset(gun.kind()));
}

/// A stream that opens with a draw in the top hundredth of its range, which neither misses nor makes a
/// critical hit, and goes on with one within a ten-thousandth of `share`: the random part of a damage roll.
Random stream_opening_with(double share)
{
    // The search has no upper limit. With a share of 0 or 1 about one seed in a million passes
    // both tests, so it takes a while but ends. A share well outside 0 to 1 would keep it running
    // for good.
    for (std::uint64_t seed = 0;; ++seed) {
        Random random(seed);
        if (random.real(0, 1) >= 0.99 && std::abs(random.real(0, 1) - share) <= 1e-4) {
            // A fresh generator is returned because the one tested has already used up the two
            // draws that matter.
            return Random(seed);
        }
    }
}

TEST(Guns, FireInTheirCycles)
{
    struct Cycle {
        Kind gun;
        int level;
        Target_Class target;
        const Sound& report;
        std::vector<int> shots;
    };
    // Steps count from 0, the first step of the gun. The deck gun fires three shots 3 steps apart
    // and opens its next salvo at 99. The anti-air gun fires ten shots 5 apart, the last at 45,
    // then waits 20. Level 3 brings the SAM's second salvo forward from 90 to 60.
    const std::vector<Cycle> cycles{
        {Kind::obj_Deck_Gun, 0, Target_Class::Surface, snd_Gun_Shot, {0, 3, 6, 99, 102, 105}},
        {Kind::obj_AA_Gun, 0, Target_Class::Air, snd_Flak_Shot, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 65}},
        {Kind::obj_SAM, 0, Target_Class::Air, snd_Missile_Launch, {0, 15, 30, 90, 105}},
        {Kind::obj_SAM, 3, Target_Class::Air, snd_Missile_Launch, {0, 15, 30, 60, 75}},
        {Kind::obj_Distance_Cannon, 0, Target_Class::Surface, snd_Cannon_Shot, {0, 122}},
        {Kind::obj_Rocket, 2, Target_Class::Surface, snd_Missile_Launch, {0, 202}},
    };
    Firing_Range range;
    for (const Cycle& cycle : cycles) {
        range.game().player1().My_Tech_Tree[cycle.gun].level = cycle.level;
        Dummy& target = range.dummy(Side::Player2, ahead, cycle.target);
        obj_Guns& gun = range.gun(cycle.gun, Side::Player1, battery);
        point_barrel(gun, 90);

        // One step more than the last entry is needed to hear that shot: 106 steps cover 0 to 105.
        // The whole lists are compared, so an extra shot in between fails as well.
        EXPECT_EQ(range.steps_with(cycle.report, cycle.shots.back() + 1), cycle.shots);

        gun.destroy();
        // Without its marker the old dummy no longer competes with the next one, which is put on
        // the same spot.
        target.Self_Target_Instance.destroy();
    }
}

TEST(Guns, HitAsHardAsTheirTablesSayAtTheirLevel)
{
    struct Hit {
        const char* shot;
        Kind gun;
        Target_Class target;
        int level;
        double least, greatest;
    };
    // Levels widen the random part and leave the least damage alone: the deck gun deals 10 to 25
    // to a ship at level 0 and 10 to 55 at level 2.
    const std::vector<Hit> hits{
        {"deck gun at a ship", Kind::obj_Deck_Gun, Target_Class::Surface, 0, 10, 25},
        {"deck gun at a ship", Kind::obj_Deck_Gun, Target_Class::Surface, 2, 10, 55},
        {"deck gun at an aircraft", Kind::obj_Deck_Gun, Target_Class::Air, 0, 15, 40},
        {"deck gun at an aircraft", Kind::obj_Deck_Gun, Target_Class::Air, 2, 15, 52},
        {"anti-air gun", Kind::obj_AA_Gun, Target_Class::Air, 0, 15, 45},
        {"anti-air gun", Kind::obj_AA_Gun, Target_Class::Air, 2, 15, 85},
        // Its missile deals a fighter's missile damage, whatever the level.
        {"SAM", Kind::obj_SAM, Target_Class::Air, 0, 30, 110},
        {"SAM", Kind::obj_SAM, Target_Class::Air, 2, 30, 110},
        {"artillery", Kind::obj_Distance_Cannon, Target_Class::Surface, 0, 90, 165},
        {"artillery", Kind::obj_Distance_Cannon, Target_Class::Surface, 2, 90, 205},
        {"missile", Kind::obj_Rocket, Target_Class::Surface, 0, 100, 400},
        {"missile", Kind::obj_Rocket, Target_Class::Surface, 2, 100, 400},
    };
    Firing_Range range;
    for (const auto& [shot, gun_kind, target_class, level, least, greatest] : hits) {
        for (const auto& [share, damage] : {std::pair{0.0, least}, std::pair{1.0, greatest}}) {
            SCOPED_TRACE(testing::Message() << shot << " at level " << level << ", random part " << share);
            range.game().player1().My_Tech_Tree[gun_kind].level = level;
            // A new dummy starts undamaged, which the wait below relies on to notice the first
            // hit.
            Dummy& target = range.dummy(Side::Player2, ahead, target_class);
            obj_Guns& gun = range.gun(gun_kind, Side::Player1, battery);
            point_barrel(gun, 90);

            // The first hit that lands, with the source forced anew for each step, deals its damage.
            const Random forced = stream_opening_with(share);
            range.before_each_frame = [&] { range.game().random = forced; };
            EXPECT_TRUE(range.step_until([&] { return target.damage() > 0; }, 300));
            // The hook refers to `forced`, which ends with this pass of the loop, so it has to be
            // dropped before then.
            range.before_each_frame = nullptr;
            // The share may be off by 0.0001. On the widest random part, the missile's 300, that
            // makes 0.03, which is why 0.05 is enough.
            EXPECT_NEAR(target.damage(), damage, 0.05);

            gun.destroy();
            target.Self_Target_Instance.destroy();
            target.destroy();
        }
    }
}

TEST(Guns, FireAtOnceFromClockwiseButMustTurnFromCounterclockwise)
{
    Firing_Range range;
    range.dummy(Side::Player2, ahead);
    // The target is at 90, so the two barrels are 90 and 89 degrees off it on opposite sides.
    // Nearly the same angle gives a shot at step 0 from one side and at step 8 from the other.
    for (const auto& [barrel, first_shot] : {std::pair{0.0, 0}, std::pair{179.0, 8}}) {
        obj_Guns& gun = range.gun(Kind::obj_Deck_Gun, Side::Player1, battery);
        point_barrel(gun, barrel);
        EXPECT_EQ(range.steps_with(snd_Gun_Shot, 10).at(0), first_shot);
        gun.destroy();
    }
}

TEST(Guns, TakeTargetsByPriority)
{
    Firing_Range range;
    // All three guns share one spot, so their different choices come from their kinds and not from
    // distance.
    obj_Guns& deck_gun = range.gun(Kind::obj_Deck_Gun, Side::Player1, battery);
    obj_Guns& artillery = range.gun(Kind::obj_Distance_Cannon, Side::Player1, battery);
    obj_Guns& flak = range.gun(Kind::obj_AA_Gun, Side::Player1, battery);

    // Right overhead, where even a range of 0 would touch it.
    const Dummy& aircraft = range.dummy(Side::Player2, battery, Target_Class::Air);
    range.step();
    EXPECT_TRUE(deck_gun.TargetID.is(&aircraft));
    EXPECT_FALSE(artillery.TargetID);

    // The nearer ship is 90 pixels away and the farther one 250. With no primary target, both
    // surface guns should take the nearer, and the deck gun should give up the aircraft for it.
    const Dummy& near_ship = range.dummy(Side::Player2, ahead);
    const Dummy& far_ship = range.dummy(Side::Player2, {375, 400});
    range.step();
    EXPECT_TRUE(deck_gun.TargetID.is(&near_ship));
    EXPECT_TRUE(artillery.TargetID.is(&near_ship));
    EXPECT_TRUE(flak.TargetID.is(&aircraft));

    range.tap(range.over(far_ship.position()));
    EXPECT_TRUE(artillery.TargetID.is(&far_ship));
    EXPECT_TRUE(deck_gun.TargetID.is(&near_ship)) << "the primary target is out of its reach";
}

TEST(Guns, ASamTurnsFromAnAircraftToBringARocketDown)
{
    Firing_Range range;
    const obj_Guns& sam = range.gun(Kind::obj_SAM, Side::Player1, battery);
    const Dummy& aircraft = range.dummy(Side::Player2, {200, 650}, Target_Class::Air);
    range.step();
    EXPECT_TRUE(sam.TargetID.is(&aircraft));

    const Shot shot{
        .side = Side::Player2, .target = sam.Ship_ID.get(), .terms = {.Surface_Minimum_Damage = 100}};
    // The handle turns false once the rocket is gone, so it can be asked safely after the rocket
    // has been destroyed.
    const Handle rocket = &range.game().create<obj_Rocket_Fire>({375, 400}, shot);
    range.step(3);
    EXPECT_TRUE(sam.TargetID.is(rocket.get()));

    // The wait also ends if the rocket reaches the hull and disappears. The check after it tells
    // the two apart: a rocket that was shot down is still there, spiralling.
    ASSERT_TRUE(range.step_until([&] { return !rocket || rocket->Death_Spiral; }, 100));
    ASSERT_TRUE(rocket);
    EXPECT_FALSE(range.game().any<obj_Enemy_Projectile_Target>());
    EXPECT_TRUE(range.step_until([&] { return !rocket; }, 60));
    // A hit would have cost at least 100, so full hit points show that the falling rocket does no
    // harm.
    EXPECT_EQ(sam.Ship_ID->HP, Dummy::full_hp);
}

TEST(Guns, HoldFireUntilReleasedAndWithoutPowerAndGoWithTheirHull)
{
    Firing_Range range;
    range.dummy(Side::Player1, ahead);
    const Handle gun = &range.gun(Kind::obj_Deck_Gun, Side::Player2, battery);
    gun->Dont_Shoot = true;
    EXPECT_TRUE(range.steps_with(snd_Gun_Shot, 20).empty());

    // The hold is lifted before the power is cut, so that the silence that follows is due to the
    // power alone.
    gun->Dont_Shoot = false;
    gun->Power_Down = true;
    int steps_with_sign = 0;
    range.after_each_frame = [&] { steps_with_sign += range.canvas.count(spr_Electricity); };
    EXPECT_TRUE(range.steps_with(snd_Gun_Shot, 60).empty());
    // The sign is drawn in half of the 60 frames, which makes it blink.
    EXPECT_EQ(steps_with_sign, 30);

    gun->Ship_ID.destroy();
    range.step();
    EXPECT_FALSE(gun);
}

} // namespace

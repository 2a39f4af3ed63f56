/*
 * Tests the damage and hit rolls on their own, then shells, missiles and bombs in flight. The
 * rolls are checked by frequency over many draws from a fixed seed, so their results repeat from
 * run to run. Flight tests create a projectile at a fixed origin, let it fly until it has
 * destroyed itself, and read the damage on its target. Most of them set only a minimum damage,
 * which leaves no random part and allows exact comparison.
 */
#include "support/firing_range.hpp"
#include "units/carriers/carrier.hpp"
#include "units/effects/explosions.hpp"
#include "units/ships/ship.hpp"
#include "units/spawn.hpp"
#include "units/weapons/bomb.hpp"
#include "units/weapons/missile.hpp"
#include "units/weapons/rocket.hpp"
#include "units/weapons/shells.hpp"

#include <gtest/gtest.h>

namespace {

// With this many draws a rate near 50% strays by about 0.35 points, well inside the tolerance of 1
// used below.
constexpr int rolls = 20'000;
constexpr Point origin{375, 650};
constexpr Point ahead{375, 500};

// Steps until the projectile is gone, and fails after 200 steps. The caller's reference is dead
// afterwards, so results have to be read from the target.
template <typename Projectile>
void fly_out(Firing_Range& range, Projectile& projectile)
{
    const Handle flying = &projectile;
    range.wait_for([&] { return !flying; }, "the projectile to arrive", 200);
}

TEST(Rolls, ACriticalHitDoublesOnlyTheRandomPartAndItsChanceIsInPercent)
{
    Random random(1);
    for (const double chance : {0.0, 0.75, 35.0, 100.0}) {
        int beyond_plain = 0;
        for (int roll = 0; roll < rolls; ++roll) {
            // A plain hit is 30 plus up to 80, so below 110. A critical one is 30 plus up to 160,
            // so below 190. Were the minimum doubled too, damage could pass 190.
            const double damage = scr_Damage(random, 30, 80, chance);
            ASSERT_GE(damage, 30);
            ASSERT_LT(damage, 190);
            beyond_plain += damage >= 110 ? 1 : 0;
        }
        // Half of the critical hits come out above any plain one.
        EXPECT_NEAR(100.0 * beyond_plain / rolls, chance / 2, 1);
    }
}

TEST(Rolls, ALargerAccuracyHitsLessOften)
{
    Random random(1);
    // The chance to hit falls by 10 points for each 1 of accuracy: 0.75 gives 100 - 7.5 = 92.5%.
    // At 10 nothing hits, which the shell test below uses to force a miss.
    for (const auto& [accuracy, percent] : {std::pair{0.0, 100.0}, {0.2, 98.0}, {0.75, 92.5}}) {
        int hits = 0;
        for (int roll = 0; roll < rolls; ++roll) {
            hits += roll_hit(random, accuracy) ? 1 : 0;
        }
        EXPECT_NEAR(100.0 * hits / rolls, percent, 0.5);
    }
}

TEST(Shells, DealTheTermsOfTheirTargetsClassAndNothingOnAMiss)
{
    Firing_Range range;
    const auto damage_to = [&](Target_Class type, double accuracy) {
        Dummy& target = range.dummy(Side::Player2, ahead, type);
        const Shot_Terms terms{
            .Surface_Accuracy = accuracy, .Surface_Minimum_Damage = 10, .Air_Minimum_Damage = 15};
        fly_out(range, range.game().create<obj_Gunshot>(origin, Shot{Side::Player1, &target, terms}));
        return target.damage();
    };
    EXPECT_EQ(damage_to(Target_Class::Surface, 10), 0);
    // This has to come before the shots that hit, since those may leave explosions.
    EXPECT_FALSE(range.game().any<obj_Explosion>());
    EXPECT_EQ(damage_to(Target_Class::Surface, 0), 10);
    // The accuracy of 10 applies to surface targets, so the aircraft is hit all the same and takes
    // the air minimum.
    EXPECT_EQ(damage_to(Target_Class::Air, 10), 15);
}

TEST(Shells, OfEveryKindButTheDeckGunsDoHarmInTheHelicopterRaid)
{
    Firing_Range range({.level = Level_Kind::obj_lvl_1_2});
    Game& game = range.game();
    Dummy& ship = range.dummy(Side::Player2, ahead);
    const Shot shot{.side = Side::Player1, .target = &ship, .terms = {.Surface_Minimum_Damage = 10}};

    fly_out(range, game.create<obj_Gunshot>(origin, shot));
    EXPECT_EQ(ship.damage(), 0);
    fly_out(range, game.create<obj_Distance_Gunshot>(origin, shot));
    fly_out(range, game.create<obj_Torpedo>(origin, shot));
    fly_out(range, game.create<obj_Rocket_Fire>(origin, shot));
    // Three shots of 10 each, with the deck gun's shell adding nothing.
    EXPECT_EQ(ship.damage(), 30);

    Dummy& aircraft = range.dummy(Side::Player2, ahead, Target_Class::Air);
    const Shot flak{.side = Side::Player1, .target = &aircraft, .terms = {.Air_Minimum_Damage = 15}};
    fly_out(range, game.create<obj_AA_Gunshot>(origin, flak));
    EXPECT_EQ(aircraft.damage(), 15);
}

TEST(Shells, FromHelicoptersNeverSinkTheCarrier)
{
    Firing_Range range;
    auto& carrier = range.game().the<obj_Carrier>();
    carrier.HP = 15;
    for (int shell = 0; shell < 2; ++shell) {
        fly_out(range, range.game().create<obj_Heli_Gunshot>(origin));
        // The first shell takes 10 from 15. The second would bring the carrier to -5, so it must
        // leave the 5 as they are.
        EXPECT_EQ(carrier.HP, 5);
    }
}

TEST(Missiles, TakeAnotherAircraftInReachWhenTheirsIsGone)
{
    Firing_Range range;
    const Dummy& other = range.dummy(Side::Player2, ahead, Target_Class::Air);
    const auto fire = [&](obj_Missile::Launcher launcher) {
        // A null target stands for one that is already gone. The missile starts 150 pixels from
        // the other aircraft, beyond a fighter missile's 100.
        fly_out(range, range.game().create<obj_Missile>(origin, Side::Player1, nullptr, 90, launcher));
    };
    fire(obj_Missile::Launcher::Fighter);
    EXPECT_EQ(other.damage(), 0) << "a fighter's missile looks only 100 pixels around";
    fire(obj_Missile::Launcher::SAM);
    EXPECT_GE(other.damage(), 30);
    // The limit leaves room for a critical hit: 30 + 2 * 80 = 190.
    EXPECT_LT(other.damage(), 190);
}

TEST(Bombs, SpecialOnesBurnEveryShipAroundWhateverItsSide)
{
    struct Case {
        bool fire_bomb;
        bool moab;
        double least_on_target;
        double next_door;
        double two_away;
    };
    Firing_Range range;
    Armed_Unit& next_door = spawn_unit(range.game(), {.kind = Kind::obj_Battleship, .quad = {3, 6}});
    Armed_Unit& two_away = spawn_unit(range.game(), {.kind = Kind::obj_Battleship, .quad = {3, 7}});
    for (const Case& drop :
         {Case{false, false, 125, 0, 0}, {true, false, 250, 250, 0}, {false, true, 250, 375, 375}}) {
        // Both neighbours are refilled before each drop, so their losses do not add up from case
        // to case.
        next_door.HP = two_away.HP = 1000;
        Dummy& target = range.dummy(Side::Player2, center_of({3, 5}));
        auto& bomb = range.game().create<obj_Bomb>(target.position() + Point{20, 0}, Side::Player1, target);
        // The flags are set after creation and before the first step, so the bomb has to look at
        // them later than in its constructor.
        bomb.Fire_Bomb = drop.fire_bomb;
        bomb.MOAB = drop.moab;
        fly_out(range, bomb);

        EXPECT_GE(target.damage(), drop.least_on_target);
        EXPECT_LT(target.damage(), 2 * drop.least_on_target);
        EXPECT_EQ(next_door.HP, 1000 - drop.next_door);
        EXPECT_EQ(two_away.HP, 1000 - drop.two_away);
    }
}

} // namespace

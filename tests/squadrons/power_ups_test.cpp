/*
 * Checks how power-ups are put into slots, armed by their buttons and spent. A test puts weapons
 * in stock before the battle opens, presses a slot's button, and then taps a target or lets time
 * pass. A slot that has become empty is the sign that its power-up was spent, and the effect
 * itself is read from hit points, speed or a missile's target. The bomb test runs once for each of
 * two weapons.
 */
#include "core/player_records.hpp"
#include "squadrons/power_ups/power_up_button.hpp"
#include "support/battle_touches.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/effects/blasts.hpp"
#include "units/effects/flare.hpp"
#include "units/ships/ship_kinds.hpp"
#include "units/weapons/missile.hpp"

#include <gtest/gtest.h>

namespace {

const Fleet_Entry escort{.kind = Kind::obj_Destroyer, .quad = {1, 9}, .guns = {Kind::obj_Deck_Gun}};
const std::vector<Point> patrol{{310, 800}, {100, 700}, {650, 700}, {650, 1000}};

/// Level 1-4 with one escort and one power-up.
class Power_Up_Test : public testing::Test {
protected:
    // Stocks the weapon through `prepare`, which open_battle runs before it enters the battle
    // room, so the stock is there when the battle is set up.
    void carry(Power_Up power_up)
    {
        rig.open_battle({.fleet = {escort},
                         .prepare = [power_up](Game& game) { game.player1().scr_Add_Weapon(power_up); }});
    }

    void press_button() { rig.tap(game.the<obj_Wp1_Button>().press_area().center()); }
    bool is_used_up() const { return !game.player1().Weapon1; }

    // Gives the first unit of this type on that side, in the game's own order, and throws if there
    // is none. The reference is good only while that unit exists.
    template <typename Unit>
    Unit& unit_of(Side side)
    {
        for (Unit& unit : game.all<Unit>()) {
            if (unit.Player_Side == side) {
                return unit;
            }
        }
        throw std::runtime_error("that side has no such unit");
    }

    obj_Aircraft& launch_fighter()
    {
        launch_squadron(rig, 1, 0, patrol);
        // Deploying releases the deck over several steps, so the fighter is given time to be in
        // the air before it is looked up.
        rig.step(40);
        return unit_of<obj_Aircraft>(Side::Player1);
    }

    Game_Rig rig;
    Game& game = rig.game();
};

TEST_F(Power_Up_Test, SlotsTakeTheChoiceOrElseTheBestInStock)
{
    rig.open_battle({.prepare = [](Game& game) {
        game.player1().scr_Add_Weapon(WEAPON_SHIP_REPAIR);
        game.player1().scr_Add_Weapon(WEAPON_AFTERBURNER);
        game.player1().scr_Add_Weapon(WEAPON_FIREBOMB);
        // Both slots ask for the repair, but there is one in stock. The first slot gets it, and
        // the second falls back on the firebomb in preference to the afterburner.
        game.player1().Weapon1_Selected = game.player1().Weapon2_Selected = WEAPON_SHIP_REPAIR;
    }});
    EXPECT_EQ(game.player1().Weapon1, WEAPON_SHIP_REPAIR);
    EXPECT_EQ(game.player1().Weapon2, WEAPON_FIREBOMB);
    // All three weapons are still counted, so filling a slot takes nothing out of the stock.
    EXPECT_EQ(game.player1().Weapon_Inventory, (std::array{0, 0, 1, 0, 0, 0, 1, 1}));
}

TEST_F(Power_Up_Test, RepairMendsAShipPickedInALivePhaseOnly)
{
    carry(WEAPON_SHIP_REPAIR);
    auto& ship = unit_of<obj_Destroyer>(Side::Player1);
    ship.HP = 100;
    press_button();
    EXPECT_TRUE(rig.shows("Choose Ship"));
    rig.wait_for(Battle_Phase::Tactical);
    rig.step(5);
    // With the repair armed, neither a tap on the ship nor one on another square spends it during
    // the tactical phase.
    rig.tap_quad(escort.quad);
    rig.tap_quad({6, 6});
    EXPECT_FALSE(is_used_up());

    launch_squadron(rig, 1, 0, patrol);
    EXPECT_FALSE(is_used_up());
    // The button is not pressed again: the choice made before the tactical phase still holds in
    // the live one.
    rig.tap_quad(escort.quad);
    EXPECT_TRUE(is_used_up());
    // The slot empties at the tap, but the hit points are given 70 steps to climb from 100 to the
    // full total.
    rig.step(70);
    EXPECT_EQ(ship.HP, ship.HP_Total);
}

TEST_F(Power_Up_Test, OneTouchSpendsOneOfTwoArmedRepairs)
{
    rig.open_battle({.fleet = {escort},
                     .prepare = [](Game& game) { game.player1().Weapon_Inventory[WEAPON_SHIP_REPAIR] = 2; }});
    const Point ship = rig.over(unit_of<obj_Destroyer>(Side::Player1).position());
    press_button();
    rig.tap(game.the<obj_Wp2_Button>().press_area().center());
    // One touch that lasts five steps must count once. If each step of it counted, the second slot
    // would be spent as well.
    rig.hold(ship, 5);
    EXPECT_TRUE(is_used_up());
    EXPECT_TRUE(game.player1().Weapon2);
    rig.tap(ship);
    EXPECT_FALSE(game.player1().Weapon2);
}

TEST_F(Power_Up_Test, TheAfterburnerDoublesTheSpeedOfAircraftInTheAir)
{
    carry(WEAPON_AFTERBURNER);
    const obj_Aircraft& fighter = launch_fighter();
    // A copy, because `fighter` is a reference and will show the new speed later. With at most 4
    // before and more than 6 after, the test asks for a gain of over half and not for an exact
    // doubling.
    const double cruising = fighter.speed;
    press_button();
    rig.step(60);
    EXPECT_TRUE(is_used_up());
    EXPECT_LE(cruising, 4);
    EXPECT_GT(fighter.speed, 6);
}

TEST_F(Power_Up_Test, FlaresDrawOffMissilesUntilTheLivePhaseEnds)
{
    carry(WEAPON_DECOY_FLARES);
    obj_Aircraft& fighter = launch_fighter();
    press_button();
    // The missile is aimed at the fighter when created, so finding the flare as its target after
    // one step shows that it was drawn away.
    const auto& missile =
        game.create<obj_Missile>({375, 300}, Side::Player2, &fighter, 270, obj_Missile::Launcher::SAM);
    rig.step();
    ASSERT_TRUE(game.any<obj_Flare>());
    EXPECT_TRUE(missile.TargetID.is(game.first<obj_Flare>()));
    // The flares are already out, yet the slot stays filled until the live phase is over.
    EXPECT_FALSE(is_used_up());
    rig.wait_for(Battle_Phase::Tactical);
    EXPECT_TRUE(is_used_up());
}

class Special_Bomb_Test : public Power_Up_Test, public testing::WithParamInterface<Power_Up> {};

TEST_P(Special_Bomb_Test, FallsOnTheTappedTargetAndIsKeptIfThatSinksFirst)
{
    carry(GetParam());
    auto& destroyer = unit_of<obj_Destroyer>(Side::Player2);
    press_button();
    rig.tap(rig.over(destroyer.position()));
    EXPECT_TRUE(rig.shows("Bomber Target Marked"));
    // The marked ship sinks before any bomber has flown. The mark must go and the power-up must
    // stay in its slot for the second half of the test.
    destroyer.HP = 0;
    rig.step(3);
    EXPECT_FALSE(rig.shows("Bomber Target Marked"));
    EXPECT_FALSE(is_used_up());

    auto& enemy = game.the<obj_AI_Carrier>();
    // A known starting figure: ending at 750 or less means that the carrier lost at least 250.
    enemy.HP = 1000;
    launch_squadron(rig, 0, 1, {{310, 800}, {375, 130}, {375, 30}});
    rig.step(2);
    // Gives the bomber enough hit points to last through the fire on its way to the carrier.
    unit_of<obj_Aircraft>(Side::Player1).HP = 5000;
    press_button();
    rig.tap(rig.over(enemy.position()));
    ASSERT_TRUE(rig.step_until([this] { return game.any<Bomb_Blast>(); }, 500));
    EXPECT_TRUE(is_used_up());
    EXPECT_EQ(game.any<obj_MOAB_Explosion>(), GetParam() == WEAPON_MOAB);
    EXPECT_LE(enemy.HP, 750);
}

INSTANTIATE_TEST_SUITE_P(Both, Special_Bomb_Test, testing::Values(WEAPON_FIREBOMB, WEAPON_MOAB));

} // namespace

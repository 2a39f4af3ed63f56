/*
 * Exercises the setup stage before a battle: placing carried ships, buying ships and guns with
 * scrap, fitting guns from stock, and the conditions under which OK starts the match. The fixture
 * is itself a game rig, so the tests tap quadrants and buttons as a player would and then read the
 * resulting maps, scrap and stock. Most scenarios begin with open(), which fixes the scrap and the
 * carried fleet. The last two tests turn to the fleets that are generated when a level is
 * replayed.
 */
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/setup/build_menu.hpp"
#include "battlefield/setup/gun_guide.hpp"
#include "battlefield/setup/gun_selector.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/setup/replay_fleets.hpp"
#include "battlefield/setup/upgrade_menu.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "support/game_rig.hpp"
#include "units/ships/ship_kinds.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const Fleet_Entry aa_destroyer{.kind = Kind::obj_Destroyer, .guns = {Kind::obj_AA_Gun}};
const Fleet_Entry plain_cruiser{.kind = Kind::obj_Cruiser, .guns = {Kind::obj_Deck_Gun, Kind::obj_Deck_Gun}};

class Match_Setup : public testing::Test, public Game_Rig {
protected:
    // Marks the destroyer as researched, so a test about a player without any hull has to call
    // open_setup itself.
    void open(int scrap, std::vector<Fleet_Entry> fleet = {}, Level_Kind level = Level_Kind::obj_lvl_1_4)
    {
        open_setup({.level = level, .fleet = std::move(fleet), .prepare = [scrap](Game& game) {
                        game.player1().Scrap = scrap;
                        game.player1().My_Tech_Tree[Kind::obj_Destroyer].owned = true;
                    }});
    }

    obj_Match_Setup& setup() const { return game().the<obj_Match_Setup>(); }
    // The result is null on an empty quadrant, so callers that dereference it must have placed a
    // unit there first.
    Battle_Unit* unit_on(Quad quad) const { return game().battle().Ship_Map_IDs[quad].get(); }
    // The cast to a reference throws if the unit is not a ship.
    Gun_Loadout guns_on(Quad quad) const { return dynamic_cast<obj_Ships&>(*unit_on(quad)).Gun_Slot; }

    void tap_ship_button(Kind ship)
    {
        // The button is looked up after these steps, so the tap goes to where it is by then.
        step(8);
        tap(game().the<Build_Menu>().button_for(ship)->tap_point());
    }

    void tap_gun_button(Kind gun) { tap(game().the<Upgrade_Menu>().button_for(gun)->tap_point()); }

    // Reports the mode right after the tap, which lets the same helper show a start and a refusal.
    bool ok_starts_the_match()
    {
        tap(setup().OK_Button_ID->tap_point());
        return game().mode() == Screen_Mode::Battle;
    }

    // A hint pauses the game, so it has to be closed before a test can go on. The wait ends when
    // the pause does.
    void close_hint(Hint hint)
    {
        ASSERT_EQ(game().the<obj_Tutorial_Popup>().hint, hint);
        step(16);
        tap({10, 10});
        wait_for([this] { return !game().paused(); }, "the hint to close");
    }
};

} // namespace

TEST_F(Match_Setup, CarriedShipsArePlacedLastFirstOnFreeHomeWaters)
{
    // The fleet is handed out from its end: both cruisers come first and the destroyer last.
    open(0, {aa_destroyer, plain_cruiser, plain_cruiser});
    EXPECT_TRUE(shows("CRUISER"));
    tap_quad({2, 7});
    // Looked up instead of hard-coded, so it follows the level's terrain. The dereference relies
    // on there being land below row 6.
    const Quad island = *std::ranges::find_if(
        all_quads, [&](Quad quad) { return quad.row > 6 && !scr_Is_Island_Spot(game(), quad); });
    // In turn: a quadrant already taken, one a row too high, one in row 9, and land. The counter
    // stays at 1 because none of them accepts the ship.
    for (const Quad refused : {Quad{2, 7}, Quad{2, 6}, Quad{3, 9}, island}) {
        tap_quad(refused);
    }
    EXPECT_EQ(setup().Ship_Counter(), 1);

    tap_quad({3, 7});
    tap_quad({4, 7});
    EXPECT_EQ(unit_on({3, 7})->kind(), Kind::obj_Cruiser);
    EXPECT_EQ(guns_on({4, 7}), aa_destroyer.guns);
    EXPECT_TRUE(ok_starts_the_match());
    EXPECT_TRUE(played(snd_Engage));
    step(10);
    EXPECT_FALSE(game().any<obj_Match_Setup>());
    EXPECT_FALSE(game().any<obj_Generic_Button>());
}

TEST_F(Match_Setup, ShipsAreBoughtWithScrapUpToTheLimit)
{
    // A destroyer costs 50, so 400 would pay for eight; it is the limit of two ships that stops
    // the third.
    open(400);
    tap_ship_button(Kind::obj_Cruiser);
    EXPECT_FALSE(setup().Ship_In_Hand) << "cruisers are not researched";

    tap_ship_button(Kind::obj_Destroyer);
    tap_quad({2, 7});
    EXPECT_TRUE(game().the<obj_Destroyer>().Im_A_Sucker);

    // With a spot chosen beforehand, the ship goes there and is offered its guns.
    tap_quad({4, 8});
    tap_ship_button(Kind::obj_Destroyer);
    EXPECT_TRUE(game().the<Upgrade_Menu>().Selected_Ship_ID.get() == unit_on({4, 8}));

    // Leaves the gun menu that opened for the second ship, so that the ship buttons can be used
    // again.
    tap(setup().Return_Button_ID->tap_point());
    tap_ship_button(Kind::obj_Destroyer);
    EXPECT_TRUE(shows("SHIP LIMIT REACHED"));
    // The refusal gives way to the usual limit display after a while.
    step(60);
    EXPECT_TRUE(shows("LIMIT:"));
    EXPECT_TRUE(shows("x 300"));
    // 400 less two destroyers at 50; the refused third one cost nothing.
    EXPECT_EQ(game().player1().Scrap, 300);
}

TEST_F(Match_Setup, OkAsksForAShipEveryTimeWhileOneCanBeBought)
{
    // Exactly the price of one destroyer, the least scrap with which OK still insists on a ship.
    open(50);
    // The second attempt shows that the hint is not limited to one appearance.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(ok_starts_the_match());
        close_hint(HINT_BUILD_SHIPS);
    }
}

TEST_F(Match_Setup, APlayerWithNoShipsAndNoScrapSailsWithTheCarrierAlone)
{
    // One short of a destroyer's price, so there is nothing left to wait for and OK goes through.
    open(49);
    tap_ship_button(Kind::obj_Destroyer);
    EXPECT_FALSE(setup().Ship_In_Hand);
    EXPECT_TRUE(ok_starts_the_match());
}

// As after closing the game in the first Arms Race, before the destroyer has been researched.
TEST_F(Match_Setup, APlayerWithNoHullToBuildSailsWithTheCarrierAlone)
{
    open_setup({.level = Level_Kind::obj_lvl_1_3, .prepare = [](Game& game) { game.player1().Scrap = 500; }});
    ASSERT_TRUE(ok_starts_the_match());
    wait_for(Battle_Phase::Squadron);
}

TEST_F(Match_Setup, OkIsRefusedWithAShipInHand)
{
    // Placing the first destroyer puts the second in hand without another tap.
    open(0, {aa_destroyer, aa_destroyer});
    tap_quad({2, 7});
    EXPECT_FALSE(ok_starts_the_match());
    EXPECT_TRUE(setup().Ship_In_Hand) << "a press on OK is no tap on the last row";
}

TEST_F(Match_Setup, TheBlockadeTakesTwoDestroyersOrPatience)
{
    open(0, {aa_destroyer}, Level_Kind::obj_lvl_1_3);
    // The hint appears only if it is not marked as sent already.
    game().info().Popup_Sent[HINT_SHIP_LIMIT] = false;
    tap_quad({2, 7});
    EXPECT_FALSE(ok_starts_the_match());
    close_hint(HINT_SHIP_LIMIT);

    const auto has_started = [this] { return game().mode() == Screen_Mode::Battle; };
    // The match starts by itself somewhere between 5300 and 5400 steps after the hint has closed.
    EXPECT_FALSE(step_until(has_started, 5300));
    EXPECT_TRUE(step_until(has_started, 100));
}

TEST_F(Match_Setup, GunsComeFromTheStockHighestSlotFirst)
{
    open(0, {plain_cruiser});
    game().player1().Gun_Inventory[Kind::obj_AA_Gun] = 1;
    game().player1().Gun_Inventory[Kind::obj_Rocket] = 2;
    tap_quad({2, 7});
    // The first tap places the cruiser, the second selects it and opens the gun menu.
    tap_quad({2, 7});

    tap_gun_button(Kind::obj_AA_Gun);
    // The first gun goes into slot 1, the higher of the two, and the choice then moves to slot 0.
    EXPECT_EQ(guns_on({2, 7}), (Gun_Loadout{Kind::obj_Deck_Gun, Kind::obj_AA_Gun}));
    EXPECT_TRUE(game().the<Upgrade_Menu>().button_for(Kind::obj_AA_Gun)->Locked)
        << "neither researched nor in stock";

    // The first tap puts a rocket in slot 0. The second finds one there and takes nothing, so the
    // stock goes from 2 to 1, not 0.
    tap_gun_button(Kind::obj_Rocket);
    tap_gun_button(Kind::obj_Rocket);
    EXPECT_EQ(game().player1().Gun_Inventory[Kind::obj_Rocket], 1) << "the slot already had one";
    EXPECT_EQ(guide_points(guns_on({2, 7})), (Guide_Points{.air = 2, .sea = 3}));

    // Picks slot 1 by hand, since the choice has moved on to slot 0 by now.
    for (const auto& ring : game().all<obj_Gun_Selector_Button>()) {
        if (ring.Slot == 1) {
            tap(over(ring.position()));
        }
    }
    tap_gun_button(Kind::obj_Deck_Gun);
    EXPECT_EQ(guns_on({2, 7}), (Gun_Loadout{Kind::obj_Rocket, Kind::obj_Deck_Gun}));
    EXPECT_EQ(game().player1().Gun_Inventory[Kind::obj_AA_Gun], 0) << "a gun that is taken out is gone";
}

TEST_F(Match_Setup, BuyingAGunTakesASecondTapAndItsPrice)
{
    // One short of two guns at 75, so exactly one can be bought.
    open(149, {plain_cruiser});
    game().player1().My_Tech_Tree[Kind::obj_AA_Gun].owned = true;
    tap_quad({2, 7});
    tap_quad({2, 7});

    tap_gun_button(Kind::obj_AA_Gun);
    EXPECT_TRUE(shows("BUY"));
    EXPECT_EQ(game().player1().Scrap, 149);
    // The first of these taps confirms the offer and pays 75, leaving 74. The other two concern
    // slot 0, where the price can no longer be met, so the deck gun stays.
    for (int taps = 0; taps < 3; ++taps) {
        tap_gun_button(Kind::obj_AA_Gun);
    }
    EXPECT_EQ(guns_on({2, 7}), (Gun_Loadout{Kind::obj_Deck_Gun, Kind::obj_AA_Gun}));
    EXPECT_EQ(game().player1().Scrap, 74);
    EXPECT_TRUE(shows("BUY")) << "the second gun stays on offer";
}

TEST_F(Match_Setup, TheGunGuideStaysUpFromShipToShip)
{
    open(0, {aa_destroyer, plain_cruiser});
    // The first two taps place the cruiser and the destroyer; the third returns to the cruiser and
    // opens its menu.
    for (const Quad quad : {Quad{2, 7}, Quad{3, 7}, Quad{2, 7}}) {
        tap_quad(quad);
    }
    EXPECT_FALSE(shows("AIR DEFENSE"));
    tap(game().the<Upgrade_Menu>().Guide_Button_ID->tap_point());
    tap_quad({3, 7});
    EXPECT_TRUE(shows("AIR DEFENSE"));
}

TEST_F(Match_Setup, GunsInStockArePointedOutInTheSecondWorld)
{
    open(0, {aa_destroyer}, Level_Kind::obj_lvl_2_1);
    game().player2().World = 2;
    game().player1().Gun_Inventory[Kind::obj_Distance_Cannon] = 1;
    game().info().Popup_Sent[HINT_GUNS_IN_STOCK] = false;
    tap_quad({2, 7});
    close_hint(HINT_GUNS_IN_STOCK);
}

TEST_F(Match_Setup, TheTutorialStartsByItselfAndInSilenceOnceTheCallHasCome)
{
    new_game();
    // The start falls between 25 and 35 steps after the new game, with no tap on OK.
    step(25);
    EXPECT_EQ(game().mode(), Screen_Mode::Setup);
    step(10);
    EXPECT_EQ(game().mode(), Screen_Mode::Battle);
    EXPECT_TRUE(game().any<obj_Incoming_Message>());
    EXPECT_FALSE(played(snd_Engage));
}

TEST(Replay_Fleet, APatrolSpendsItsBudgetAndMayOverdrawItOnce)
{
    Random random(1);
    // Ten ships use up 500 exactly, while the one point left over from 501 still buys an eleventh.
    // Even a budget of 0 yields one ship.
    EXPECT_EQ(patrol_fleet(Level_Kind::obj_lvl_2_5, 500, random).size(), 10U);
    EXPECT_EQ(patrol_fleet(Level_Kind::obj_lvl_2_5, 501, random).size(), 11U);
    EXPECT_EQ(patrol_fleet(Level_Kind::obj_lvl_4_5, 0, random).size(), 1U);
}

TEST(Replay_Fleet, APatrolTooLargeForItsWatersFillsEachQuadrantOnce)
{
    Game_Rig rig;
    rig.open_battle({.level = Level_Kind::obj_lvl_1_5, .stars = 3, .prepare = [](Game& game) {
                         // Raises the patrol's budget far enough that it would want more ships
                         // than there are quadrants for them.
                         game.current_level().Minimum_Scrap = 1000;
                     }});
    int berths = 0;
    for (const Quad quad : all_quads) {
        berths += is_in_home_waters(rig.game(), quad) ? 1 : 0;
        EXPECT_EQ(rig.game().battle().Ship_Map[quad] == QUAD_PLAYER1, is_in_home_waters(rig.game(), quad));
    }
    const auto enemy_ships = std::ssize(rig.game().current_level().Ships);
    // The map alone would not reveal two ships stacked on one quadrant; the number of ships does.
    EXPECT_EQ(rig.game().count<obj_Ships>(), berths + enemy_ships);
}

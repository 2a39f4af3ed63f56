/*
 * Tests ships, submarines, tanks and land installations in a battle that is frozen in one phase.
 * The fixture opens the battle, keeps a shot in the air, switches off the enemy's decisions and
 * pins the phase after every frame. Tests then place ships by quadrant, send them along a route
 * and compare the result with the battle's maps, which record who holds a quadrant and which ship
 * is there. The maps are brought up to date by steps, so most tests step at least once between a
 * change and its check.
 */
#include "ai/driver.hpp"
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "core/data/balance.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "support/game_rig.hpp"
#include "units/effects/debris.hpp"
#include "units/installations.hpp"
#include "units/ships/submarine.hpp"
#include "units/ships/tank.hpp"
#include "units/spawn.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/guns.hpp"
#include "units/weapons/shells.hpp"

#include <gtest/gtest.h>

namespace {

/// A live phase ends early once nothing flies. This never lands.
struct Endless_Shot : obj_Projectiles {
    Endless_Shot() : obj_Projectiles(Side::Player2, nullptr) {}
};

/// A battle of level 1-4, whose island covers (3,5), (4,5) and (3,6). Nobody turns the phases or moves the
/// enemy.
class Ships : public testing::Test {
protected:
    Ships()
    {
        rig.open_battle();
        game().create<Endless_Shot>({});
        // The AI is stopped but not removed, because its lists of ships are still kept and are
        // read by the tests.
        game().the<AI>().running = false;
        hold_phase(Battle_Phase::Tactical);
    }

    Game& game() const { return rig.game(); }
    Battle& battle() const { return game().battle(); }

    // Pins the battle to a phase by undoing, after each frame, whatever the turn controller has
    // begun: pending changes are cleared and the live timer is refilled. A later call replaces the
    // earlier hook, so a test can move from Tactical to Live.
    void hold_phase(Battle_Phase phase)
    {
        rig.after_each_frame = [this, phase] {
            auto& turns = game().the<obj_Turn_Controller>();
            turns.New_Mode = turns.New_Turn = false;
            turns.Live_Timer = g_Round_Timer;
            battle().Battle_Mode = phase;
        };
        // Called once by hand so that the phase already holds in the very next step, not just
        // after it.
        rig.after_each_frame();
    }

    // Places a ship and runs one step, so that it is entered in the maps before the test goes on.
    // Tests that must set something before the ship's first step create it themselves.
    obj_Ships& launch(Kind kind, Quad quad)
    {
        obj_Ships& ship = spawn_ship(game(), kind, center_of(quad));
        rig.step();
        return ship;
    }

    // Plays one complete move. The cooldown is cleared first, since a cruiser starts with one and
    // could not move, and the route is filled after the ship has been prepared for the round.
    void send(obj_Ships& ship, std::initializer_list<Quad> quads)
    {
        ship.Cool_Down = 0;
        ship.prepare_for_round();
        for (const Quad quad : quads) {
            ship.route.points.push_back(center_of(quad));
        }
        // The ship has to get going before the wait, or Move_Moving would still be false and the
        // wait would end at once.
        rig.step();
        rig.wait_for([&] { return !ship.Move_Moving; }, "the move to end", 600);
    }

    Game_Rig rig;
};

TEST_F(Ships, TakeTheirSideFromTheirRowAndTheirStrengthFromThatSidesTechnology)
{
    game().player1().My_Tech_Tree[Kind::obj_Cruiser].level = 2;
    game().player2().My_Tech_Tree[Kind::obj_Cruiser].level = 0;
    // Rows 6 and 5 lie on either side of the border between the players, so neighbouring quadrants
    // give opposite sides.
    const obj_Ships& ours = launch(Kind::obj_Cruiser, {1, 6});
    const obj_Ships& theirs = launch(Kind::obj_Cruiser, {1, 5});

    EXPECT_EQ(ours.HP, 900);
    EXPECT_EQ(theirs.HP, 700);
    EXPECT_EQ((battle().Ship_Map[{1, 6}]), QUAD_PLAYER1);
    EXPECT_EQ((battle().Ship_Map[{1, 5}]), QUAD_PLAYER2);
    EXPECT_TRUE(game().the<AI>().Player_Ships.at(ours.AI_Index).ship.is(&ours));
    EXPECT_TRUE(game().the<AI>().Enemy_Ships.at(theirs.AI_Index).ship.is(&theirs));
    EXPECT_FALSE(ours.Move_Available) << "a cruiser starts the battle cooling down";
}

TEST_F(Ships, RefittingOneMountReplacesItsTurret)
{
    obj_Ships& cruiser = launch(Kind::obj_Cruiser, {1, 8});
    cruiser.fit_gun(1, Kind::obj_SAM);
    rig.step();

    std::vector<Kind> mounted;
    for (const obj_Guns& gun : game().all<obj_Guns>()) {
        // Other units on the board have guns as well, so the list is narrowed to this cruiser's.
        if (gun.Ship_ID.is(&cruiser)) {
            mounted.push_back(gun.kind());
        }
    }
    // Mount 1 was refitted, yet the SAM comes first: the list follows the order in which the game
    // yields its guns, not the mount numbers.
    EXPECT_EQ(mounted, (std::vector{Kind::obj_SAM, Kind::obj_Deck_Gun}));
}

TEST_F(Ships, AMoveEndsAtItsDistanceOrBeforeAClosedQuadrant)
{
    struct Case {
        const char* what;
        Kind kind;
        Quad start, first, second, third, end;
    };
    // This destroyer is the obstacle for the battleship's case. Ships from earlier cases stay on
    // the board too, so a new route must keep clear of where they ended.
    launch(Kind::obj_Destroyer, {6, 6});
    for (const Case& move : std::initializer_list<Case>{
             {"two quadrants for a destroyer", Kind::obj_Destroyer, {1, 10}, {1, 9}, {1, 8}, {1, 7}, {1, 8}},
             {"three for a cruiser", Kind::obj_Cruiser, {5, 10}, {5, 9}, {6, 9}, {6, 8}, {6, 8}},
             {"an island", Kind::obj_Cruiser, {3, 8}, {3, 7}, {3, 6}, {2, 6}, {3, 7}},
             {"another ship", Kind::obj_Battleship, {5, 6}, {6, 6}, {6, 5}, {6, 4}, {5, 6}},
             {"the carrier", Kind::obj_Destroyer, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {2, 9}},
             {"water, for a tank", Kind::obj_Tank, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {4, 5}}}) {
        SCOPED_TRACE(move.what);
        obj_Ships& ship = launch(move.kind, move.start);
        send(ship, {move.first, move.second, move.third});

        EXPECT_EQ(ship.position(), center_of(move.end));
        // The cooldown is due even when the way was closed from the start, as for the battleship,
        // which stays at {5,6}.
        EXPECT_EQ(ship.Cool_Down, ship.Cool_Down_Max);
        for (const Quad quad : all_quads) {
            // The ship must be entered in its end quadrant and nowhere else, so the start and the
            // quadrants it passed have to be released.
            EXPECT_EQ(battle().Ship_Map_IDs[quad].is(&ship), quad == move.end);
        }
    }
}

TEST_F(Ships, StopWhereTheEndOfTheBattleFindsThem)
{
    obj_Ships& ship = launch(Kind::obj_Destroyer, {2, 7});
    ship.route.points.push_back(center_of({2, 6}));
    rig.wait_for([&] { return ship.speed > 0; }, "the ship to get under way");
    game().controller().change_mode(Screen_Mode::Match_End);
    // The position is read before another step runs, so even one step of further movement would
    // show.
    const Point caught_at = ship.position();
    rig.step(30);
    EXPECT_EQ(ship.position(), caught_at);
}

TEST_F(Ships, KeepTheirHeadingAfterAShortMove)
{
    obj_Ships& cruiser = launch(Kind::obj_Cruiser, {1, 9});
    // The second leg has no length and so no direction of its own. The heading must stay at 90,
    // that of the leg from row 9 to row 8.
    send(cruiser, {{1, 8}, {1, 8}}); // A recorded path repeats its end.
    rig.step(3);
    EXPECT_NEAR(cruiser.direction(), 90, 0.001);
}

TEST_F(Ships, EveryLossIsRecordedWithItsGuns)
{
    for (int sunk = 0; sunk < 14; ++sunk) {
        obj_Ships& ship = launch(Kind::obj_Destroyer, {1, 8});
        // The refit comes before the loss, so the record must hold the guns the ship had when it
        // sank, not those it was built with.
        ship.fit_gun(0, Kind::obj_AA_Gun);
        ship.HP = 0;
        // Sinking has to finish in this step, because the next destroyer is launched into the same
        // quadrant.
        rig.step();
    }
    ASSERT_EQ(game().player1().Match_Ships_Lost.size(), 14U);
    EXPECT_EQ(game().player1().Match_Ships_Lost.back().guns[0], Kind::obj_AA_Gun);
    EXPECT_EQ(game().player1().Ships_Lost, 14);
    EXPECT_FALSE(game().the<AI>().Player_Ships.back().alive);
    EXPECT_EQ((battle().Ship_Map[{1, 8}]), QUAD_EMPTY);
    EXPECT_EQ(game().count<obj_Player_Surface_Target>(), 1) << "only the carrier's is left";
}

TEST_F(Ships, ABoughtShipAppearsOnceItsScrapHasGathered)
{
    // The ship is spawned without the fixture's launch, which would run a step before the flag is
    // set.
    spawn_ship(game(), Kind::obj_Cruiser, center_of({1, 8})).Im_A_Sucker = true;
    const int enemy_turrets = rig.canvas.count(spr_Deck_Gun);
    // Steps 1 to 29 must show neither hull nor turrets. Step 30 brings the cruiser with its two
    // deck guns, and the twelve pieces of scrap are gone.
    for (int step = 1; step < 30; ++step) {
        rig.step();
        ASSERT_FALSE(rig.shows(spr_Cruiser));
        ASSERT_EQ(rig.canvas.count(spr_Deck_Gun), enemy_turrets);
    }
    EXPECT_EQ(game().count<obj_Scrap_Build>(), 12);

    rig.step();
    EXPECT_TRUE(rig.shows(spr_Cruiser));
    EXPECT_EQ(rig.canvas.count(spr_Deck_Gun), enemy_turrets + 2);
    EXPECT_FALSE(game().any<obj_Scrap_Build>());
}

TEST_F(Ships, TwoCruisersAreIntroducedByOneHint)
{
    // The hint is marked as not yet shown, so that the first cruiser can trigger it and the second
    // must not.
    game().info().Popup_Sent[HINT_CRUISERS] = false;
    launch(Kind::obj_Cruiser, {1, 1});
    launch(Kind::obj_Cruiser, {1, 8});
    rig.step(35);
    ASSERT_EQ(game().count<obj_Tutorial_Popup>(), 1);
    EXPECT_EQ(game().the<obj_Tutorial_Popup>().Target, rig.over(center_of({1, 1})));
}

TEST_F(Ships, ASubmergedSubmarineNeitherBlocksNorUnseatsAShip)
{
    obj_Ships& sub = launch(Kind::obj_Sub, {6, 5});
    obj_Ships& destroyer = launch(Kind::obj_Destroyer, {6, 7});
    send(sub, {{6, 6}});
    send(destroyer, {{6, 6}});
    ASSERT_EQ(destroyer.position(), sub.position());

    // The route takes the submarine through the destroyer's quadrant twice. Leaving it must not
    // clear an entry that belongs to the other ship.
    send(sub, {{6, 7}, {6, 6}, {6, 5}});
    EXPECT_EQ(sub.position(), center_of({6, 5}));
    EXPECT_TRUE((battle().Ship_Map_IDs[{6, 6}].is(&destroyer)));
    EXPECT_EQ((battle().Ship_Map[{6, 6}]), QUAD_PLAYER1);
}

TEST_F(Ships, ASubmarineIsATargetOnlyWhileSurfacedAndReloadsBetweenTorpedoes)
{
    auto& sub = game().create<obj_Sub>(center_of({6, 5}));
    // Both sides get hit points far beyond any damage here, so the duel outlasts the reload that
    // is being timed.
    launch(Kind::obj_Destroyer, {6, 6}).HP = 1e6;
    sub.HP = 1e6;
    sub.Underwater = false;
    rig.step(5);
    EXPECT_FALSE(rig.shows(spr_Sub)) << "it waits for the live phase";

    hold_phase(Battle_Phase::Live);
    // Surfacing takes time: there is no marker after 20 live steps, and there is one after the
    // 21st.
    rig.step(20);
    EXPECT_FALSE(sub.Self_Target_Instance);
    rig.step();
    EXPECT_TRUE(sub.Self_Target_Instance);

    rig.wait_for([&] { return rig.played(snd_Torpedo_Launch); }, "a torpedo", 100);
    // The two waits bracket the reload: no second torpedo 75 steps after the first was heard, but
    // one by step 101.
    rig.step(75);
    EXPECT_EQ(rig.audio.times_played(snd_Torpedo_Launch), 1);
    rig.step(26);
    EXPECT_EQ(rig.audio.times_played(snd_Torpedo_Launch), 2);

    sub.Underwater = true;
    rig.step(20);
    EXPECT_FALSE(sub.Self_Target_Instance);
    EXPECT_FALSE(rig.shows(spr_Sub));
}

TEST_F(Ships, ASubmarineCannotSurfaceUnderAShip)
{
    auto& sub = game().create<obj_Sub>(center_of({6, 5}));
    // The submarine goes under the quadrant while it is empty, and the destroyer is then launched
    // on top of it.
    send(sub, {{6, 6}});
    launch(Kind::obj_Destroyer, {6, 6});
    sub.Underwater = false;
    hold_phase(Battle_Phase::Live);
    rig.step();
    EXPECT_TRUE(sub.Underwater);
    EXPECT_FALSE(game().any<obj_Torpedo>());
}

TEST_F(Ships, ATankDrivesInFromOffTheBoard)
{
    const Quad headland{6, 1};
    auto& tank = game().create<obj_Tank>({xQuad_Center(headland.column), -100});
    // The tank is placed by hand in the middle of a move: Start holds the quadrant it is heading
    // for, and Move_Moving makes it drive there from above the board.
    tank.Start = center_of(headland);
    tank.Move_Moving = true;
    rig.wait_for([&] { return !tank.Move_Moving; }, "the tank", 40);
    rig.step();
    EXPECT_EQ(battle().Ship_Map[headland], QUAD_PLAYER2);
}

TEST_F(Ships, LosingThePowerPlantSilencesEveryEmplacement)
{
    const Armed_Unit& emplacement = spawn_unit(
        game(),
        {.kind = Kind::obj_Fortified_AA_Gun, .quad = {3, 5}, .guns = {Kind::obj_SAM}, .hit_points = 10000});
    Armed_Unit& plant =
        spawn_unit(game(), {.kind = Kind::obj_Power_Plant, .quad = {4, 5}, .hit_points = 4500});
    rig.step();
    // While the plant stands, the emplacement has no marker and cannot be aimed at. The plant has
    // one.
    EXPECT_FALSE(emplacement.Self_Target_Instance);
    EXPECT_TRUE(plant.Self_Target_Instance);

    plant.HP = 0;
    rig.step(2);
    for (const obj_Guns& gun : game().all<obj_Guns>()) {
        // The emplacement's gun is the one SAM on the board, so this also checks that guns of
        // other kinds keep their power.
        EXPECT_EQ(gun.Power_Down, gun.kind() == Kind::obj_SAM);
    }
    EXPECT_FALSE(game().any<obj_Power_Plant>());
    // The plant's quadrant stays with its owner after the loss instead of becoming empty.
    EXPECT_EQ((battle().Ship_Map[{4, 5}]), QUAD_PLAYER2);
}

TEST_F(Ships, ADeckGunReachesTheEightNeighboursAtEveryHeadingAndNoFurther)
{
    // The range is read from a gun that is on the board before the destroyer arrives.
    const double range = game().the<obj_Guns>().Surface_Range;
    obj_Ships& ship = launch(Kind::obj_Destroyer, {5, 7});
    for (int heading = 0; heading < 360; heading += 15) {
        ship.set_direction(heading);
        rig.step();
        for (const Quad quad : all_quads) {
            const bool beside = std::abs(quad.column - 5) <= 1 && std::abs(quad.row - 7) <= 1;
            // Reach is measured to the ship's marker, which may turn with the hull, so all 24
            // headings are tried. The ship's own quadrant counts as beside it, as both differences
            // are 0.
            ASSERT_EQ(ship.Self_Target_Instance->is_within(center_of(quad), range), beside)
                << "from " << quad.column << "," << quad.row << " at heading " << heading;
        }
    }
}

} // namespace

/*
 * Runs the enemy carrier's air wing through real battle frames and checks the order of its
 * launches, where its routes lead and what it pays. All but the last test use Launch_Rig, which
 * stops the enemy's script and stretches the live phase, so that a squadron flies only when
 * launch() orders it. The last test leaves the script running, because the script's own spending
 * is what it measures.
 */
#include "ai/driver.hpp"
#include "ai/enemy_squadron.hpp"
#include "ai/flight_plans.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "support/battle_touches.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using enum Level_Kind;
using enum Squadron_Strategy;

/// A live phase without end, in which the enemy launches only what the test orders.
struct Launch_Rig : Game_Rig {
    Launch_Rig()
    {
        // The battle has to be open before the driver, the carrier and the turn controller can be
        // looked up. The large HP and timer keep the phase from ending while a squadron is still
        // out.
        open_battle();
        driver().running = false;
        game().the<obj_Carrier>().HP = 10000;
        game().the<obj_Turn_Controller>().Live_Timer = 10000;
    }

    AI& driver() const { return game().the<AI>(); }
    obj_AI_Carrier& carrier() const { return game().the<obj_AI_Carrier>(); }

    obj_Enemy_Squadron& launch(Squadron_Strategy strategy, int fighters, int bombers = 0) const
    {
        carrier().Fighters_To_Deploy = fighters;
        carrier().Bombers_To_Deploy = bombers;
        scr_AI_Deploy_Squadron(carrier(), strategy);
        return game().the<obj_Enemy_Squadron>();
    }

    const std::vector<Point>& recorded_route()
    {
        // The recorder is the obj_AI_Finger, and the route is complete once it is gone. The result
        // refers to the squadron's own points, so it must be read before the squadron goes.
        const obj_Enemy_Squadron& squadron = launch(Attack, 1);
        step(2);
        wait_for([this] { return !game().any<obj_AI_Finger>(); }, "the recorder");
        return squadron.route.points;
    }
};

TEST(Enemy_Squadron, LaunchesGrowingLinesThenSingleBombersAndThenThePatrol)
{
    Launch_Rig rig;
    const obj_Enemy_Squadron& squadron = rig.launch(Defense_Grid, 7, 2);
    scr_AI_Deploy_Airport_Defense(rig.carrier(), 3);
    const auto& patrol = rig.game().the<obj_Enemy_Defense_Squadron>();

    std::vector<int> waves;
    // Seven fighters and two bombers. Each drop in the sum is logged as one wave: when 9 falls to
    // 8, exchange returns the old 9 and a 1 is stored. The expected 1, 2, 3, 1 are the fighters,
    // and the last two ones are the bombers.
    int waiting = 9;
    rig.after_each_frame = [&] {
        const int left = rig.carrier().Fighters_To_Deploy + rig.carrier().Bombers_To_Deploy;
        if (left < waiting) {
            waves.push_back(std::exchange(waiting, left) - left);
            // The patrol was ordered while the squadron was still leaving, and must have nothing
            // in the air until the last wave is away.
            EXPECT_EQ(patrol.Aircraft_Count, 0);
        }
    };
    rig.wait_for([&] { return squadron.All_Deployed; }, "the launch");
    EXPECT_EQ(waves, (std::vector{1, 2, 3, 1, 1, 1}));
    EXPECT_FALSE(rig.carrier().Deploying_Squadron);
    EXPECT_TRUE(rig.step_until([&] { return patrol.Aircraft_Count == 3; }));
}

TEST(Enemy_Squadron, EveryStrategyComesHomeButOnlySomeLowerTheirFlag)
{
    // The flag is a pointer to a member, so one loop can check a different carrier flag for each
    // strategy.
    struct Case {
        Squadron_Strategy strategy;
        int points;
        bool obj_AI_Carrier::*flag;
        bool stays_raised = false;
    };
    using C = obj_AI_Carrier;
    for (const Case& c : {
             Case{Defense_Grid, 6, &C::Defensive_Grid_Deployed},
             Case{Defense_1_2, 4, &C::Defensive_Grid_Deployed, true},
             Case{Attack, 8, &C::Attack_Squad_Deployed},
             Case{Attack_Left, 8, &C::Attack_Squad_Deployed, true},
             Case{Attack_Right, 8, &C::Attack_Squad_Deployed, true},
             Case{Respond_Left, 5, &C::Response_Squad_Deployed},
             Case{Respond_Middle, 5, &C::Response_Squad_Deployed},
             Case{Respond_Right, 5, &C::Response_Squad_Deployed},
             Case{Air_Support, 5, &C::Air_Support_Deployed},
             Case{Bomber_Raid, 2, &C::Bomber_Raid_Deployed},
             Case{Bomber_Raid_Then_Carrier, 8, &C::Bomber_Raid_Deployed, true},
             Case{Bomber_Raid_And_Air_Support, 3, &C::Bomber_Raid_Deployed, true},
             Case{Advancing_Line, 4, &C::Advancing_Line_Deployed},
         }) {
        SCOPED_TRACE(static_cast<int>(c.strategy));
        Launch_Rig rig;
        rig.driver().scr_AI_Request_Air_Support(*rig.game().current_level().spawned_ship(1));
        // Raised by hand, so that the check at the end shows whether the homecoming lowers it,
        // whatever the launch does with it.
        rig.carrier().*c.flag = true;
        // A handle and not a reference, since the loop waits for the squadron to disappear and a
        // handle can tell that it has.
        const Handle<obj_Enemy_Squadron> squadron = &rig.launch(c.strategy, 1);
        rig.step();
        EXPECT_EQ(squadron->route.i(), c.points);
        EXPECT_EQ(squadron->route.points.back(), landing_approach(rig.carrier().position()));
        ASSERT_TRUE(rig.step_until([&squadron] { return !squadron; }));
        EXPECT_EQ(rig.carrier().*c.flag, c.stays_raised);
    }
}

TEST(Enemy_Squadron, FliesAPlannedAttackOutAndBack)
{
    Launch_Rig rig;
    const Point start = rig.carrier().position();
    rig.driver().Air_Attack = Path({start, start + Point{0, 800}});
    const std::vector<Point>& route = rig.recorded_route();
    // The numbers fit points 80 apart: ten on the way out, from 80 to 800, and ten on the way
    // back, from 720 to 0, which makes 20.
    EXPECT_NEAR(route.front().y, start.y + 80, 1e-6);
    EXPECT_NEAR(std::ranges::max(route, {}, &Point::y).y, start.y + 800, 1e-6);
    EXPECT_EQ(route.size(), 20U);
    EXPECT_EQ(route.back(), start);
}

TEST(Enemy_Squadron, AStrikePassesOverEachTargetThatIsLeft)
{
    Launch_Rig rig;
    obj_Ships& afloat = *rig.game().current_level().spawned_ship(1);
    obj_Ships& sunk = *rig.game().current_level().spawned_ship(2);
    const Point home = rig.carrier().position();
    const Point sunk_at = sunk.position();
    rig.driver().Air_Attack = Path({home, {100, 500}});
    // Each leg joins a path to the target at its end. The last leg only leads home and has no
    // target.
    rig.driver().Strike_Legs = {{*rig.driver().Air_Attack, &afloat},
                                {Path({{100, 500}, {600, 500}}), &sunk},
                                {Path({{600, 500}, home}), {}}};
    // Sunk after the legs are planned but before the launch, so the route is recorded with one
    // target missing. Its position was copied earlier for the same reason.
    sunk.destroy();
    const std::vector<Point>& route = rig.recorded_route();
    EXPECT_EQ(std::ranges::count(route, afloat.position()), 1);
    EXPECT_EQ(std::ranges::count(route, sunk_at), 0);
    EXPECT_EQ(route.back(), landing_approach(home));
}

TEST(Enemy_Squadron, EachLevelSpendsItsPointsByItsOwnRule)
{
    // Bombers at 3 points and fighters at 1 explain most rows: 11 points buy 2 bombers and 5
    // fighters and leave 0. In the rows for obj_lvl_1_2, obj_lvl_2_4 and obj_lvl_4_5 more is spent
    // than these two counts show.
    struct Case {
        Level_Kind level;
        double ready;
        int bombers;
        int fighters;
        double left;
    };
    for (const Case& c : {
             Case{obj_lvl_1_2, 9, 0, 0, 0},
             Case{obj_lvl_1_4, 11, 2, 5, 0},
             Case{obj_lvl_1_5, 9, 1, 4, 2},
             Case{obj_lvl_1_5, 1, 1, 0, -2}, // The bomber is bought on credit.
             Case{obj_lvl_2_2, 4, 1, 0, 1},
             Case{obj_lvl_2_4, 0, 0, 0, -1},
             Case{obj_lvl_2_4, 3, 0, 1, 1},
             Case{obj_lvl_3_1, 4, 0, 3, 1},
             Case{obj_lvl_3_1, 11, 2, 4, 1},
             Case{obj_lvl_4_5, 14, 2, 3, 1},
         }) {
        SCOPED_TRACE(scr_Levels_Array_Lookup(c.level));
        Game_Rig rig;
        rig.open_battle({.level = c.level});
        auto& carrier = rig.game().the<obj_AI_Carrier>();
        rig.after_each_frame = [&] {
            // The points are pinned each frame until the carrier begins to deploy. After that they
            // are left alone, so that the final check reads the real balance.
            if (!carrier.Deploying_Squadron) {
                carrier.Ready = c.ready;
            }
        };
        pass_tactical_phase(rig);
        queue_aircraft(rig, 1, 0);
        open_radar(rig);
        rig.step(2);
        EXPECT_EQ(carrier.Bombers_To_Deploy, c.bombers);
        EXPECT_EQ(carrier.Fighters_To_Deploy, c.fighters);
        EXPECT_EQ(carrier.Ready, c.left);
    }
}

} // namespace

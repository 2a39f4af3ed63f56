/*
 * Plays the player's part between battles by working on the running game. The waits go through the
 * rig's wait_for, and presses are taps at the place where a node or button stands. Two functions
 * reach past the touch screen: decide_battle writes hit points, and open_arms_race changes the
 * screen mode through the controller. Objects can vanish while frames run, so whatever is watched
 * across a wait is held by a Handle.
 */
#include "support/hub_touches.hpp"

#include "campaign/results/match_ender.hpp"
#include "core/game_controller.hpp"
#include "core/ui/buttons.hpp"
#include "hub/arms_race/power_up_node.hpp"
#include "hub/arms_race/tech_node.hpp"
#include "units/carriers/carrier_base.hpp"

namespace {

// The member pointer picks the field to compare, so one search serves both kinds of node. The
// first match is tapped, which takes two frames, and the node must outlive them for the returned
// reference to hold.
template <typename Node, typename Subject>
Node& tap_node_of(Game_Rig& rig, const Subject Node::*field, Subject subject)
{
    for (Node& node : rig.game().all<Node>()) {
        if (node.*field == subject) {
            rig.tap(rig.over(node.position()));
            return node;
        }
    }
    throw std::runtime_error("the tech tree has no such node");
}

} // namespace

void wait_for_results(Game_Rig& rig)
{
    rig.wait_for([&] { return rig.game().mode() == Screen_Mode::Match_End; }, "the results");
}

obj_Match_Ender& decide_battle(Game_Rig& rig, Side winner)
{
    // Every carrier that is not on the winner's side loses its hit points. The game acts on that
    // only while the wait below runs frames.
    for (obj_Carriers& carrier : rig.game().all<obj_Carriers>()) {
        if (carrier.Player_Side != winner) {
            carrier.HP = 0;
        }
    }
    wait_for_results(rig);
    return rig.game().the<obj_Match_Ender>();
}

void press_results_ok(Game_Rig& rig)
{
    // A reference to the results' own handle, not a copy, so that the wait notices a button that
    // is made or replaced later.
    const Handle<obj_Generic_Button>& ok = rig.game().the<obj_Match_Ender>().OK_Button_ID;
    rig.wait_for([&] { return ok && !ok->Locked; }, "the results' OK");
    rig.tap(ok->tap_point());
}

void leave_results(Game_Rig& rig)
{
    const Handle<obj_Match_Ender> results = rig.game().first<obj_Match_Ender>();
    // The handle turns null when the results are gone, and is tested first so that Disappearing is
    // not read from a dead object. Once they are disappearing, no further OK is waited for.
    while (results && !results->Disappearing) {
        press_results_ok(rig);
    }
    rig.wait_for([&] { return !results; }, "the results to fade");
}

void open_arms_race(Game_Rig& rig, const Battle_Plan& plan)
{
    rig.open_map(plan);
    rig.game().controller().change_mode(Screen_Mode::Arms_Race);
    rig.wait_for([&] { return rig.game().any<obj_Arms_Race>(); }, "the Arms Race");
}

obj_Tech_Node& tap_node(Game_Rig& rig, Kind type)
{
    return tap_node_of(rig, &obj_Tech_Node::Value, type);
}

obj_Power_Up_Node& tap_node(Game_Rig& rig, Power_Up power_up)
{
    return tap_node_of(rig, &obj_Power_Up_Node::My_Weapon, power_up);
}

void tap_when_ready(Game_Rig& rig, const Handle<obj_Rectangle_Button>& button)
{
    // The handle is tested before Can_Press because the button may not exist yet when the wait
    // begins.
    rig.wait_for([&] { return button && button->Can_Press; }, "a button to take presses");
    rig.tap(button->tap_point());
}

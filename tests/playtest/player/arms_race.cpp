// The Arms Race: acknowledge the news, refine scrap, research, upgrade, choose power-ups and leave.

#include "hub/arms_race/arms_race.hpp"
#include "core/player_records.hpp"
#include "hub/arms_race/command_circle.hpp"
#include "hub/arms_race/level_up_popups.hpp"
#include "hub/arms_race/power_up_node.hpp"
#include "hub/arms_race/tech_node.hpp"
#include "playtest/player/screens.hpp"
#include "playtest/player/shopping.hpp"

namespace {

constexpr std::array power_up_order{WEAPON_MOAB, WEAPON_FIREBOMB, WEAPON_DECOY_FLARES, WEAPON_SHIP_REPAIR,
                                    WEAPON_AFTERBURNER};

/// For the first slot. The second takes the best that is left by itself.
std::optional<Power_Up> favourite_power_up(const obj_Player1& player)
{
    for (const Power_Up power_up : power_up_order) {
        if (player.Weapon_Inventory[power_up] > 0) {
            return power_up;
        }
    }
    return std::nullopt;
}

/// A node to open, and the button to press in its popup. The button is there only while that is open.
struct Errand {
    const obj_AR_Node* node = nullptr;
    Handle<Button> button;
};

Errand next_errand(const Game& game)
{
    const obj_Player1& player = game.player1();
    // If this is empty it equals no node's value, so the loop finds nothing and the power-ups get
    // their turn.
    const std::optional<Kind> purchase = next_technology(player);
    for (const obj_Tech_Node& node : game.all<obj_Tech_Node>()) {
        if (node.Value == purchase) {
            return {&node, node.Do_Button_ID};
        }
    }
    for (const obj_Power_Up_Node& node : game.all<obj_Power_Up_Node>()) {
        // Scrap left to refine is what keeps this errand alive; at zero the node is passed over.
        if (node.My_Weapon == WEAPON_SCRAP_FACTORY && node.state() == GOT_IT &&
            player.Scrap_Factory_Scrap > 0) {
            return {&node, node.Upgrade_Factory_ID};
        }
        // A favourite that already sits in a slot is no errand, or the visit would never come to
        // its end.
        if (node.My_Weapon == favourite_power_up(player) && node.My_Weapon != player.Weapon1_Selected &&
            node.My_Weapon != player.Weapon2_Selected) {
            return {&node, node.Wp1_Button_ID};
        }
    }
    return {};
}

} // namespace

// Takes at most one step a call and keeps no plan. The errand is worked out afresh from the state
// of the game, so the calls that follow open the node, press its button and go on to the next.
// Popups are dealt with before a new node is opened, and the screen is left only when no errand
// remains.
void play_arms_race(Game_Rig& rig)
{
    const Game& game = rig.game();
    const auto* const screen = game.first<obj_Arms_Race>();
    if (const auto* const news = game.first<Level_Up_Popup>()) {
        tap_when_ready(rig, news->OK_Button);
        return;
    }
    if (screen == nullptr || screen->Player1_Levelup || screen->Player2_Levelup) {
        return;
    }
    const Errand errand = next_errand(game);
    // An open popup is used if it belongs to the errand. If it is another node's, it gets its OK
    // button, and the errand's node is left to a later call.
    for (const obj_AR_Node& node : game.all<obj_AR_Node>()) {
        if (node.Pressed) {
            tap_when_ready(rig, &node == errand.node ? errand.button : node.OK_Button_ID);
            return;
        }
    }
    if (const auto& circle = game.the<obj_Command_Circle>(); circle.Pressed) {
        tap_when_ready(rig, circle.OK_Button_ID);
    } else if (errand.node != nullptr) {
        rig.tap(rig.over(errand.node->position()));
    } else {
        tap_when_ready(rig, screen->OK_Button);
    }
}

// The live phase: name the primary target, and use each power-up when its moment comes.

#include "battlefield/turn_controller.hpp"
#include "playtest/player/screens.hpp"
#include "playtest/player/situation.hpp"
#include "squadrons/hud/fast_forward.hpp"
#include "squadrons/power_ups/power_up_button.hpp"
#include "units/aircraft/aircraft_kinds.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/bomb.hpp"
#include "units/weapons/missile.hpp"

#include <algorithm>

namespace {

constexpr int steps_between_looks = 8;
constexpr double badly_damaged = 0.5;
constexpr int missiles_worth_decoys = 3;

// The bar drops to each ship that passes it, so the worst one is left at the end: with a limit of
// 0.5, a ship at 0.45 gives way to one at 0.3. The player's carrier is never chosen. The result
// points into the situation and lives no longer than it.
const Piece* ship_to_repair(const Situation& situation, double most_left)
{
    const Piece* worst = nullptr;
    for (const Piece& ship : situation.pieces) {
        if (ship.side == Side::Player1 && !ship.is_carrier() &&
            ship.hit_points <= most_left * ship.full_hit_points) {
            most_left = ship.hit_points / ship.full_hit_points;
            worst = &ship;
        }
    }
    return worst;
}

/// The target of a falling bomb whose blast would spare the player's ships and do the enemy real harm.
const Piece* target_for_blast(const Situation& situation, double radius)
{
    for (const obj_Bomb& bomb : situation.game->all<obj_Bomb>()) {
        const auto target = std::ranges::find(situation.pieces, bomb.TargetID.get(), &Piece::unit);
        // A bomb that is already a special one is passed over, as is one whose target is not among
        // the enemy's pieces.
        if (target == situation.pieces.end() || target->side != Side::Player2 || bomb.MOAB ||
            bomb.Fire_Bomb) {
            continue;
        }
        int balance = 0;
        for (const Piece& piece : situation.pieces) {
            if (distance(piece.at, target->at) <= radius) {
                // A player's ship in the blast cancels two of the enemy's. Three enemies alone are
                // enough for the 3 asked below, but with one player's ship among them it takes
                // five. The target itself counts.
                balance += piece.side == Side::Player2 ? 1 : -2;
            }
        }
        if (balance >= 3) {
            return &*target;
        }
    }
    return nullptr;
}

int missiles_in_pursuit(const Game& game)
{
    int count = 0;
    for (const obj_Missile& missile : game.all<obj_Missile>()) {
        count += missile.Player_Side == Side::Player2 ? 1 : 0;
    }
    return count;
}

bool has_bomber_under_fire(const Game& game)
{
    for (const obj_Bomber& bomber : game.all<obj_Bomber>()) {
        // A bomber without ammunition has done its work, so damage to it no longer calls for a
        // power-up.
        if (bomber.Player_Side == Side::Player1 && bomber.Ammo > 0 && bomber.HP < bomber.HP_Total) {
            return true;
        }
    }
    return false;
}

/// Where to tap next for the sake of this power-up: on its button, or on the unit that it asks for.
std::optional<Point> tap_for(const Power_Up_Button& button, const Situation& situation)
{
    const Game& game = *situation.game;
    const Piece* subject = nullptr;
    bool is_its_moment = false;
    switch (*button.My_WP) {
    // Once the button is pressed any ship will do, even one above the limit, so that the repair
    // still finds a subject if the damaged ship is gone.
    case WEAPON_SHIP_REPAIR: subject = ship_to_repair(situation, button.Pressed ? 1 : badly_damaged); break;
    case WEAPON_FIREBOMB: subject = target_for_blast(situation, obj_Bomb::firebomb_radius); break;
    case WEAPON_MOAB: subject = target_for_blast(situation, obj_Bomb::moab_radius); break;
    case WEAPON_DECOY_FLARES: is_its_moment = missiles_in_pursuit(game) >= missiles_worth_decoys; break;
    default: is_its_moment = has_bomber_under_fire(game);
    }
    // A power-up with a subject takes two taps in separate calls: the button first, then the unit
    // once the button is armed. The others are finished with the first tap.
    if (!button.Pressed && (is_its_moment || subject != nullptr)) {
        return button.press_area().center();
    }
    if (button.Button_Mode == POWERUP_ARMED && subject != nullptr) {
        return game.room_to_gui(subject->at);
    }
    return std::nullopt;
}

/// Markers overlap, and the youngest under the finger wins: this is a spot where the target's would.
std::optional<Point> spot_naming(const Piece& target)
{
    const Game& game = target.unit->game();
    for (const Point offset : {Point{0, 0}, Point{0, -40}, Point{-40, 0}, Point{40, 0}, Point{0, 40}}) {
        const Combatant* named = nullptr;
        for (const obj_Enemy_Surface_Target& marker : game.all<obj_Enemy_Surface_Target>()) {
            // The last marker in order that contains the spot is the one that counts, so the loop
            // must run to its end.
            named = marker.shape().contains(target.at + offset) ? marker.Owner.get() : named;
        }
        // The surrender and fast-forward buttons lie over the board's top corners.
        if (named == target.unit && (target.at + offset).y > y_Quad_Height) {
            return game.room_to_gui(target.at + offset);
        }
    }
    return std::nullopt;
}

std::optional<Point> next_tap(const Game& game)
{
    // Built afresh for each look, since units move and sink between taps. The pieces found in it
    // are turned into points before it goes away.
    const Situation situation(game);
    for (const Power_Up_Button& button : game.all<Power_Up_Button>()) {
        if (const auto tap = button.Active && button.My_WP ? tap_for(button, situation) : std::nullopt) {
            return tap;
        }
    }
    const Piece* const target = situation.primary_target();
    const Handle<Target_Proxy> named = game.the<obj_Turn_Controller>().Primary_Target;
    // While the right target is not yet named, the search ends here, even if no free spot is
    // found. Fast forward therefore waits until the target is settled.
    if (target != nullptr && !(named && named->Owner.is(target->unit))) {
        return spot_naming(*target);
    }
    const auto* const fast_forward = game.first<obj_FF_Button>();
    if (fast_forward != nullptr && !fast_forward->Pressed && !fast_forward->Kill_Self) {
        return fast_forward->bounding_box().center();
    }
    return std::nullopt;
}

} // namespace

void play_live_phase(Game_Rig& rig)
{
    // A tap is followed by a new look at the next call, so several things can be done in quick
    // succession; time is only skipped when there is nothing to tap.
    if (const std::optional<Point> tap = next_tap(rig.game())) {
        rig.tap(*tap);
    } else {
        rig.step(steps_between_looks);
    }
}

// The setup, the phases of a battle, and a fight in every room.

#include "battlefield/battle.hpp"
#include "battlefield/setup/upgrade_menu.hpp"
#include "battlefield/sudden_death.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "playtest/player/scripted_player.hpp"
#include "playtest/shots/album.hpp"
#include "squadrons/hud/surrender.hpp"
#include "squadrons/power_ups/power_up_button.hpp"
#include "support/battle_touches.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/weapons/bomb.hpp"
#include "units/weapons/missile.hpp"

#include <utility>

namespace {

using enum Kind;
using enum Level_Kind;

// The scenes below tap these quads and rely on the order: the battleship in front is the one
// repaired, the destroyer at the back is the one opened for guns and pressed for its reach.
const std::vector<Fleet_Entry> task_force{
    {.kind = obj_Battleship, .quad = {2, 7}, .guns = {obj_Distance_Cannon, obj_SAM, obj_Rocket}},
    {.kind = obj_Cruiser, .quad = {5, 7}, .guns = {obj_Deck_Gun, obj_AA_Gun}},
    {.kind = obj_Destroyer, .quad = {4, 7}, .guns = {obj_Deck_Gun}},
};

/// Up the right side, past the enemy's carrier and home by the left.
const std::vector<Point> strike{{310, 800}, {560, 600}, {520, 250}, {375, 150}, {220, 300}, {150, 800}};

/// About what a player has on coming to the current level.
void equip_for_level(Game& game)
{
    // Must come first, since the lines below cut its riches down to the level's world. What they
    // do not set, such as the experience, stays as the veteran has it.
    make_veteran(game);
    obj_Player1& player = game.player1();
    const int world = scr_World(game.current_level().kind());
    player.Command_Level = world;
    // Gives 150 in the first world, 600 in the second and 1350 in the third.
    player.Scrap = 150 * world * world;
    player.Weapon1_Selected = WEAPON_SHIP_REPAIR;
    for (const Kind type : g_Tech_Tree) {
        player.My_Tech_Tree[type].owned = g_Command_Level_Tech(type, world) > 0;
        // Whole-number division: 0 in world 1, 1 in worlds 2 and 3, and 2 in world 4.
        player.My_Tech_Tree[type].level = world / 2;
        player.Gun_Inventory[type] = 0;
    }
}

/// Lets the scripted player play until `done`, or until the battle has gone on for some rounds.
void play_until(Studio& studio, const std::function<bool()>& done)
{
    // Measured from the frame at which play starts, so what the studio did before does not count.
    // Running out is no error: the caller goes on and takes its picture of whatever the battle
    // shows by then.
    constexpr std::uint64_t patience = 12'000;
    Scripted_Player player(studio);
    const std::uint64_t start = studio.game().frame_count();
    while (!done() && studio.game().frame_count() < start + patience) {
        player.act();
    }
}

// Starts a new campaign in a studio of its own and lets the scripted player lead it until a
// squadron waits on the radar. The path is then drawn here, so that the picture shows the same
// curve each time.
void shoot_first_flight_path(const std::string& prefix)
{
    Studio studio(prefix);
    studio.new_game();
    play_until(studio, [&studio] { return squadron_on_radar(studio.game()) != nullptr; });
    draw_flight_path(
        studio,
        {{290, 800}, {170, 640}, {150, 470}, {240, 290}, {375, 232}, {520, 290}, {560, 520}, {560, 800}});
    studio.shoot("first-flight-path");
}

void shoot_dialogs(const std::string& prefix)
{
    Studio studio(prefix);
    studio.open_battle({.level = obj_lvl_2_3, .stars = 2});
    studio.shoot("replay-briefing", 20);

    studio.relaunch();
    studio.open_battle({.fleet = task_force, .prepare = make_veteran});
    launch_squadron(studio, 2, 0, strike);
    const auto& surrender = studio.game().the<obj_Battle_End_Button>();
    studio.step(30);
    studio.tap(surrender.bounding_box().center());
    studio.shoot("surrender");
    // Backing out lets the battle run on, which the wait for the next tactical phase depends on.
    studio.tap(surrender.Cancel_Button_ID->tap_point());
    studio.wait_for(Battle_Phase::Tactical);
    // Put into the battle directly, which spares playing on until it would come about by itself.
    studio.game().create<obj_Sudden_Death>({});
    studio.shoot("ramming-speed", 20);
}

} // namespace

void shoot_setup(const std::string& prefix)
{
    Studio studio(prefix);
    Game& game = studio.game();
    studio.open_setup({.fleet = task_force, .prepare = make_veteran});
    studio.shoot("placement", 120);
    // Places the fleet by one tap for each ship. The pause after each gives the setup time to take
    // it in before the next tap.
    for (const Fleet_Entry& ship : task_force) {
        studio.tap_quad(ship.quad);
        studio.step(30);
    }
    // None of the task force stands on this quad, so the tap brings up building; the tap on the
    // destroyer's quad further down brings up its guns instead.
    studio.tap_quad({1, 7});
    studio.shoot("build", 60);
    studio.tap_quad(task_force.back().quad);
    studio.shoot("guns", 60);
    // The destroyer carries a deck gun, so this picks a gun that it does not have yet.
    studio.tap(game.the<Upgrade_Menu>().button_for(obj_AA_Gun)->tap_point());
    studio.shoot("guns-price");
    studio.tap(game.the<Upgrade_Menu>().Guide_Button_ID->tap_point());
    studio.shoot("gun-guide");

    // The same menu for a beginner: an early level, the destroyer's technology and little scrap.
    studio.relaunch();
    studio.open_setup({.level = obj_lvl_1_3, .prepare = [](Game& novice) {
                           novice.player1().My_Tech_Tree[obj_Destroyer].owned = true;
                           novice.player1().Scrap = 120;
                       }});
    studio.shoot("build-early", 120);
}

void shoot_phases(const std::string& prefix)
{
    Studio studio(prefix);
    Game& game = studio.game();
    studio.open_battle({.level = obj_lvl_2_1, .fleet = task_force, .prepare = make_veteran});
    studio.wait_for(Battle_Phase::Tactical);
    // The phase by itself is not enough, as the scenes that follow need the move to be the
    // player's.
    studio.wait_for([&] { return game.battle().Turn == Side::Player1; }, "the player's move");
    studio.step(30);
    auto& turns = game.the<obj_Turn_Controller>();
    // Shows a count of six for one picture and puts the real one back straight after, before the
    // phase is played on. Without that the battle would continue with the wrong number of moves.
    const int moves = std::exchange(turns.Player1_Turns, 6);
    studio.shoot("tactical", 15);
    turns.Player1_Turns = moves;
    scr_Tutorial_Popup(game, HINT_ENEMY_CARRIER, game.the<::obj_AI_Carrier>().position(), GUI_y(0.5));
    studio.shoot("hint");
    // The popup has to be gone before the ship beneath is pressed.
    close_hint(studio);
    // The picture is taken between press and release, while the finger is still down on the
    // destroyer.
    studio.press(studio.over(center_of(task_force.back().quad)));
    studio.shoot("tactical-reach");
    studio.release();
    // From here each step leads to the next: the tactical phase ends, aircraft are queued, the
    // radar opens, a path is drawn and the squadron is deployed. None can be moved ahead of the
    // one before it.
    pass_tactical_phase(studio);
    queue_aircraft(studio, 3, 1);
    studio.shoot("squadron", 90);
    open_radar(studio);
    studio.shoot("radar", 60);
    draw_flight_path(studio, strike);
    studio.shoot("flight-path");
    press_deploy(studio);
    studio.shoot("live", 130);
    // These two open studios of their own but share the prefix, so the names of their pictures
    // must differ from those above.
    shoot_first_flight_path(prefix);
    shoot_dialogs(prefix);
}

void shoot_power_ups(const std::string& prefix)
{
    Studio studio(prefix);
    for (const Power_Up power_up :
         {WEAPON_SHIP_REPAIR, WEAPON_AFTERBURNER, WEAPON_FIREBOMB, WEAPON_DECOY_FLARES, WEAPON_MOAB}) {
        // Starts afresh for each power-up, so that no damage or effect of the last one shows in
        // the next picture.
        studio.relaunch();
        studio.open_battle({.fleet = task_force, .prepare = [power_up](Game& game) {
                                make_veteran(game);
                                game.player1().Weapon1_Selected = power_up;
                            }});
        Game& game = studio.game();
        const std::string name = std::to_string(power_up);
        launch_squadron(studio, 2, 2, strike);
        studio.step(100);
        studio.tap(game.the<obj_Wp1_Button>().press_area().center());
        studio.shoot(name + "-armed", 20);
        // Repair needs one of the player's ships as its target and the two bombs need the enemy's
        // carrier. Afterburner and flares are given no target here and get the one picture.
        if (power_up == WEAPON_SHIP_REPAIR) {
            studio.tap_quad(task_force.front().quad);
            studio.shoot(name + "-used", 20);
        } else if (power_up == WEAPON_FIREBOMB || power_up == WEAPON_MOAB) {
            studio.tap(studio.over(game.the<::obj_AI_Carrier>().position()));
            // Two waits, in this order. The bomb may not exist yet just after the tap, and then
            // the second wait would be over at once; the first holds until the power-up has been
            // spent.
            studio.wait_for([&] { return !game.player1().Weapon1; }, "the special bomb");
            studio.wait_for([&] { return !game.any<obj_Bomb>(); }, "its blast");
            studio.shoot(name + "-used", 25);
        }
    }
}

void shoot_fights(const std::string& prefix)
{
    Studio studio(prefix);
    for (int position = 1; position <= Levels_Array_i; ++position) {
        studio.relaunch();
        // The first level is reached by a new campaign, not by the setup with its equipment for
        // the level.
        if (position == 1) {
            studio.new_game();
        } else {
            studio.open_setup({.level = level_at(position), .prepare = equip_for_level});
        }
        const Game& game = studio.game();
        // A single missile does not count as a fight; a bomb or a second missile does. The
        // cameraman is there for a battle that ends before either is seen, so that play does not
        // go on until patience runs out.
        const auto battle_is_joined = [&game] {
            return game.any<obj_Bomb>() || game.count<obj_Missile>() > 1 ||
                   game.any<obj_Battle_End_Cameraman>();
        };
        play_until(studio, battle_is_joined);
        studio.shoot(number_of(game.current_level()), 12);
    }
}

// What the benchmark plays.

#include "battlefield/turn_controller.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "hub/mission_control/mission_control.hpp"
#include "hub/win_screen.hpp"
#include "playtest/bench/bench.hpp"
#include "playtest/player/scripted_player.hpp"
#include "playtest/shots/album.hpp"
#include "support/hub_touches.hpp"
#include "units/effects/blasts.hpp"
#include "units/ships/ship_kinds.hpp"
#include "units/weapons/bomb.hpp"

namespace {

using enum Kind;

/// Frames in which a battle must come to its end.
constexpr std::uint64_t patience = 100'000;
// The round in which fight_grand_battle drops its bomb. It then plays on to the end of the next
// round's live phase, so with 2 here it stops after round 3.
constexpr int moab_round = 2;

// Two rows of five make the ten ships, which take up columns 1 to 5 of rows 7 and 8.
std::vector<Fleet_Entry> ten_battleships()
{
    std::vector<Fleet_Entry> fleet;
    for (const int row : {7, 8}) {
        for (int column = 1; column <= 5; ++column) {
            // Odd columns get the gun and even ones the SAM, so each row has three of obj_AA_Gun
            // and two of obj_SAM.
            const Kind air_defence = column % 2 == 0 ? obj_SAM : obj_AA_Gun;
            fleet.push_back({.kind = obj_Battleship,
                             .quad = {column, row},
                             .guns = {obj_Distance_Cannon, air_defence, obj_Rocket}});
        }
    }
    return fleet;
}

// Picks the Player2 warship with the greatest y, and the first one found if two are level. The
// reference is to the ship in the game itself, so use it before playing on, as the ship may be
// sunk.
obj_Ships& foremost_enemy(const Game& game)
{
    obj_Ships* foremost = nullptr;
    for (obj_Ships& ship : game.all<Warship>()) {
        if (ship.Player_Side == Side::Player2 && (foremost == nullptr || ship.y > foremost->y)) {
            foremost = &ship;
        }
    }
    if (foremost == nullptr) {
        throw std::runtime_error("no enemy is left for the MOAB");
    }
    return *foremost;
}

// Asks done() before each act, so it returns at once if the goal is already met. The limit counts
// the game's frames from the call, not acts, and each call starts a fresh count.
void play_until(Game_Rig& rig, Scripted_Player& player, const std::function<bool()>& done,
                const std::string& what)
{
    const std::uint64_t start = rig.game().frame_count();
    while (!done()) {
        if (rig.game().frame_count() > start + patience) {
            throw std::runtime_error("played in vain for " + what);
        }
        player.act();
    }
}

/// Until the live phase of that round begins.
void play_to_round(Game_Rig& rig, Scripted_Player& player, int round)
{
    const auto has_begun = [&game = rig.game(), round] {
        // Looked up afresh each time, because there may be no turn controller until a battle is
        // under way. A later round will do as well, so a call that comes late does not wait in
        // vain.
        const auto* const turns = game.first<obj_Turn_Controller>();
        return turns != nullptr && turns->Round_Number >= round && game.phase() == Battle_Phase::Live;
    };
    play_until(rig, player, has_begun, "round " + std::to_string(round));
}

} // namespace

// Calls after_battle with 1, 2, 3 and so on, each time the results of a battle have closed. It
// goes on until that returns false or the win screen appears, for which there is no call.
void play_campaign(Game_Rig& rig, const std::function<bool(int)>& after_battle)
{
    const Game& game = rig.game();
    Scripted_Player player(rig);
    for (int battles = 1;; ++battles) {
        play_until(
            rig, player, [&] { return game.any<obj_Match_Ender>() || game.any<obj_Win_Screen>(); },
            "the results");
        if (game.any<obj_Win_Screen>()) {
            return;
        }
        // Without this wait the next turn of the loop would find the same results still open and
        // count one battle twice.
        play_until(
            rig, player, [&] { return !game.any<obj_Match_Ender>(); }, "the results to close");
        if (!after_battle(battles)) {
            return;
        }
    }
}

void open_grand_battle(Game_Rig& rig)
{
    rig.open_battle({.level = Level_Kind::obj_lvl_4_4, .fleet = ten_battleships(), .prepare = [](Game& game) {
                         make_veteran(game);
                         game.player2().World = last_world;
                         // Sets the enemy's level in each kind of the tech tree to what
                         // g_World_Tech gives for the last world on Easy.
                         for (const Kind kind : g_Tech_Tree) {
                             game.player2().My_Tech_Tree[kind].level =
                                 g_World_Tech(kind, last_world, DIFFICULTY_EASY);
                         }
                     }});
}

// Needs a battle already opened, as open_grand_battle does.
void fight_grand_battle(Game_Rig& rig)
{
    Game& game = rig.game();
    Scripted_Player player(rig);
    play_to_round(rig, player, moab_round);
    // Left to itself, the player might never find the moment.
    obj_Ships& target = foremost_enemy(game);
    // The bomb starts one quadrant's height further down the y axis than its target, and is made a
    // MOAB before any further frame is played.
    game.create<obj_Bomb>(target.position() + Point{0, y_Quad_Height}, Side::Player1, target).MOAB = true;
    play_until(
        rig, player, [&] { return game.any<obj_MOAB_Explosion>(); }, "the MOAB");
    play_to_round(rig, player, moab_round + 1);
    play_until(
        rig, player, [&] { return game.phase() != Battle_Phase::Live; }, "the last round's end");
}

// Starts from a battle that is open or being set up and ends at the setup of the next, so that it
// can be called over and over.
void lose_and_try_again(Game_Rig& rig)
{
    Game& game = rig.game();
    Scripted_Player player(rig);
    play_to_round(rig, player, 1);
    play_until(
        rig, player, [&] { return game.phase() != Battle_Phase::Live; }, "the round's end");
    decide_battle(rig, Side::Player2);
    play_until(
        rig, player, [&] { return game.any<obj_MC_UI>(); }, "Mission Control");
    make_veteran(game);
    // The scripted player would rather replay an earlier level.
    const auto& hub = game.the<obj_MC_UI>();
    // The button may not be there yet, so its ID is tested before anything is read through it. A
    // tap before the lock and the countdown are gone might be lost.
    rig.wait_for(
        [&] { return hub.Start_Button_ID && !hub.Start_Button_ID->Locked && hub.Starter_Countdown <= 0; },
        "the start button");
    rig.tap(hub.Start_Button_ID->tap_point());
    rig.wait_for([&] { return game.mode() == Screen_Mode::Setup; }, "the setup");
}

/*
 * Brings a real game from its title screen to the state that a test needs. The ways in build on
 * each other: loading leads to the map, and the map to either the setup screen or a running
 * battle, with the plan's level, stars, fleet and preparations applied on the way. The game does
 * its work over several steps, so each stage waits for a visible sign that the one before has
 * finished.
 */
#include "support/game_rig.hpp"

#include "battlefield/board_controller.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "campaign/level_record.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "units/carriers/carrier.hpp"
#include "units/spawn.hpp"

Game_Rig::Game_Rig(const Rig_Options& options)
    : Rig([](const Devices& devices) { return std::make_unique<Game>(devices); }, options)
{
}

void Game_Rig::new_game(Difficulty_Level difficulty)
{
    wait_for([this] { return game().in_room(rm_Main_Menu); }, "the title screen");
    // The difficulty is in place before the flag that starts the game is raised.
    game().controller().Difficulty = difficulty;
    game().controller().Start_Game = true;
    wait_for([this] { return game().any<obj_Match_Setup>(); }, "the tutorial's setup");
}

void Game_Rig::load_game(Difficulty_Level difficulty)
{
    wait_for([this] { return game().in_room(rm_Main_Menu); }, "the title screen");
    game().controller().Difficulty = difficulty;
    game().controller().Load_Game = true;
    wait_for([this] { return game().controller().Game_Started; }, "the load");
}

void Game_Rig::open_map(const Battle_Plan& plan)
{
    load_game(plan.difficulty);
    for (Level_Record& level : game().all<Level_Record>()) {
        const int stars =
            level.kind() == plan.level ? plan.stars : static_cast<int>(level.kind() < plan.level);
        level.Level_State = level.kind() == plan.level ? LEVEL_UNLOCKED : LEVEL_LOCKED;
        if (stars > 0) {
            level.Level_State = LEVEL_COMPLETE;
        }
        level.set_stars(stars);
    }
    if (!plan.hints) {
        // Marks the hints and messages as already sent, so that none comes up in the middle of a
        // test.
        game().info().Popup_Sent.fill(true);
        game().info().Message_Sent.fill(true);
    }
    step(3);
    game().info().g_Current_Level = plan.level;
    // Runs when the save is loaded and the level chosen, but before the battle room is entered, so
    // its changes are there for the setup to use.
    if (plan.prepare) {
        plan.prepare(game());
    }
}

void Game_Rig::open_setup(const Battle_Plan& plan)
{
    open_map(plan);
    // Here the fleet goes into the player's record before the room is entered. open_battle puts
    // its ships on the board itself.
    game().player1().Ships = plan.fleet;
    enter_battle_room(plan.level);
    wait_for([this] { return game().the<obj_Board_Controller>().Timer_Passed; }, "the board to take taps");
}

void Game_Rig::open_battle(const Battle_Plan& plan)
{
    open_map(plan);
    enter_battle_room(plan.level);
    for (const Fleet_Entry& ship : plan.fleet) {
        // Has to follow enter_battle_room, which leaves a board ready for the ships.
        spawn_unit(game(), ship);
    }
    wait_for([this] { return game().any<obj_Carrier>(); }, "the carrier");
    // Some setups start by themselves, with the carrier still on its way.
    wait_for(
        [this] { return !game().the<obj_Carrier>().Just_Created || game().mode() != Screen_Mode::Setup; },
        "the carrier to arrive");
    // Null if the setup has already started by itself and gone, in which case nothing needs
    // starting.
    if (auto* setup = game().first<obj_Match_Setup>()) {
        setup->Start_Match = true;
    }
    // The mode alone is not enough: the controller must also have finished initializing before a
    // test may act.
    wait_for([this] { return game().mode() == Screen_Mode::Battle && !game().controller().Initialize; },
             "the battle");
    step();
}

// Turns a wait that runs out into an exception that names what was missing, so the caller can go
// on as if the condition holds.
void Game_Rig::wait_for(const std::function<bool()>& done, std::string_view what, int limit)
{
    if (!step_until(done, limit)) {
        throw std::runtime_error("waited in vain for " + std::string(what));
    }
}

void Game_Rig::wait_for(Battle_Phase phase)
{
    wait_for([this, phase] { return game().phase() == phase; }, "a battle phase");
}

void Game_Rig::enter_battle_room(Level_Kind level)
{
    game().go_to_room(battle_room(level));
    // Gives the room change a step to happen before the level and the mode are set for the new
    // room.
    step();
    game().info().g_Current_Level = level;
    game().controller().change_mode(Screen_Mode::Setup);
    // The setup has not taken a step yet, so a replay's own fleet will keep clear of ships that are placed
    // now.
    wait_for([this] { return game().any<obj_Board_Controller>(); }, "the board");
}

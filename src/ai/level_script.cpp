/*
 * The steps that level plans share: finding units and counters in the running game, packaging
 * moves as callables, and ending or handing over the enemy's turn. Ship lists are built afresh on
 * each call and hold plain pointers, so they suit use within one run. A plan typically picks a
 * list, gives it to try_moves with moves in order of preference, and works on with the ships that
 * come back.
 */
#include "ai/level_script.hpp"

#include "ai/strike_planning.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "units/ships/tank.hpp"

#include <algorithm>

obj_AI_Carrier& Level_Script::carrier() const
{
    return game.the<obj_AI_Carrier>();
}

const obj_Carriers* Level_Script::player_carrier() const
{
    return carrier_of(game, Side::Player1);
}

obj_Turn_Controller& Level_Script::turns() const
{
    return game.the<obj_Turn_Controller>();
}

int Level_Script::round() const
{
    return turns().Round_Number;
}

bool Level_Script::sudden_death() const
{
    return game.the<obj_Board_Controller>().Sudden_Death;
}

obj_Ships* Level_Script::level_ship(int number) const
{
    return game.current_level().spawned_ship(number);
}

// Keeps the order of the numbers, which sets who is tried first, and skips those without a ship.
// The result can thus be shorter than the list: a place in it is no ship number.
Level_Script::Ships Level_Script::level_ships(const std::vector<int>& numbers) const
{
    Ships ships;
    for (const int number : numbers) {
        if (obj_Ships* ship = level_ship(number)) {
            ships.push_back(ship);
        }
    }
    return ships;
}

Level_Script::Ships Level_Script::enemy_ships() const
{
    Ships ships;
    for (obj_Ships& ship : game.all<obj_Ships>()) {
        if (ship.Player_Side == Side::Player2) {
            ships.push_back(&ship);
        }
    }
    return ships;
}

Level_Script::Ships Level_Script::enemy_ships(Kind kind) const
{
    Ships ships = enemy_ships();
    std::erase_if(ships, [kind](const obj_Ships* ship) { return ship->kind() != kind; });
    return ships;
}

// The move keeps the bare pointer, so it must be used up within the run, while the target still
// exists.
Level_Script::Move Level_Script::toward(const Object* target)
{
    return [target](obj_Ships& ship) { return scr_AI_Send_Ship(ship, target); };
}

Level_Script::Move Level_Script::near(Quad quad, Steps steps)
{
    return [quad, steps](obj_Ships& ship) { return follow(ship, path_near(ship, center_of(quad), steps)); };
}

// Returning false lets try_moves go on to the next ship, so as the last move in a list it retires
// each ship that found nothing better.
bool Level_Script::give_up(obj_Ships& ship)
{
    ship.Move_Available = false;
    return false;
}

Level_Script::Ships Level_Script::try_moves(const Ships& ships, Moves moves)
{
    Ships tried;
    // Nothing breaks out of this loop after a success. The qualifier is asked anew for each ship,
    // and must turn the rest away once the turn has ended.
    for (obj_Ships* ship : ships) {
        if (!scr_AI_Ship_Qualifier(*ship)) {
            continue;
        }
        tried.push_back(ship);
        // Stops at the first move that returns true, so later moves are mere fallbacks.
        if (std::ranges::any_of(moves, [ship](const Move& move) { return move(*ship); })) {
            scr_AI_Turn_End(game);
        }
    }
    return tried;
}

void Level_Script::pass()
{
    // A run that a hint has held up can fall in the player's turn, which is not the enemy's to end.
    if (game.battle().Turn == Side::Player2) {
        scr_AI_Turn_End(game);
    }
}

void Level_Script::hand_back()
{
    game.battle().Turn = Side::Player1;
    turns().New_Turn = true;
}

void Level_Script::rebuild_grids()
{
    AI_Grids& board = grids();
    // Old marks must go before the grids are filled again from the present state of the game.
    for (Motion_Grid* grid :
         {&board.Surface_Movement, &board.Land_Movement, &board.Air_Coverage, &board.Surface_Coverage}) {
        scr_Clear_Grids(*grid);
    }
    board.scr_AI_Populate_Grids(game);
    board.scr_AI_Populate_Arrays(game);
}

void Level_Script::plan_approach()
{
    driver.Air_Attack = driver.Player_Ships.empty() ? std::nullopt : scr_Randomize_Attack_Approach(driver);
}

obj_Tank& Level_Script::send_in_tank(Point from, Quad entry, int extra_moves)
{
    auto& tank = game.create<obj_Tank>(from);
    tank.Start = center_of(entry);
    tank.Move_Moving = true;
    turns().Player2_Total_Turns += extra_moves;
    return tank;
}

std::optional<Squadron_Strategy> Level_Script::response_to_aircraft() const
{
    // The first match wins, in the order right, middle, left: with aircraft over both middle and
    // left, the answer is the middle. An empty result leaves the choice to the caller, often
    // through value_or.
    if (carrier().Player_Is_Attacking_Right && !carrier().Response_Squad_Deployed) {
        return Respond_Right;
    }
    if (carrier().Player_Is_Attacking_Middle) {
        return Respond_Middle;
    }
    if (carrier().Player_Is_Attacking_Left) {
        return Respond_Left;
    }
    return std::nullopt;
}

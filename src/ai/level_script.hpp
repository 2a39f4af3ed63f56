#pragma once

#include "ai/driver.hpp"
#include "ai/lookout.hpp"
#include "ai/movers.hpp"
#include "ai/opportunity.hpp"
#include "ai/sizing.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"

#include <functional>
#include <initializer_list>
#include <vector>

class obj_Tank;
class obj_Turn_Controller;

/// One level's battle plan. The driver runs it at the start of the tactical phase, whoever moves first,
/// in each of the enemy's turns, and at the start of the deploy phase. A run moves one unit at most;
/// if it neither moves one nor passes, the turn controller takes the turn away after a while.
class Level_Script {
public:
    explicit Level_Script(AI& driver) : driver(driver), game(driver.game()) {}
    Level_Script(const Level_Script&) = delete;
    Level_Script& operator=(const Level_Script&) = delete;
    virtual ~Level_Script() = default;

    virtual void run() = 0;

protected:
    using enum Squadron_Strategy;
    using Ships = std::vector<obj_Ships*>;

    /// An attempt to move a unit, which says whether the unit is on its way.
    using Move = std::function<bool(obj_Ships&)>;
    using Moves = std::initializer_list<Move>;

    /// The rules by which this level sizes a squadron differently from the rest of its worlds.
    virtual Sizing_Rules own_sizing() const { return {}; }

    // The state of the battle.
    obj_AI_Carrier& carrier() const;
    const obj_Carriers* player_carrier() const;
    obj_Turn_Controller& turns() const;
    AI_Grids& grids() const { return driver.planning_grids(); }
    int round() const;
    bool sudden_death() const;

    // Who is afloat. A level's ships are numbered from 1, by their rows in its fleet table.
    obj_Ships* level_ship(int number) const;
    Ships level_ships(const std::vector<int>& numbers) const;
    Ships enemy_ships() const;
    Ships enemy_ships(Kind kind) const;

    // The usual moves.
    static constexpr auto opportunity = scr_AI_Ship_Opportunity;
    static constexpr auto down = scr_AI_Move_Ship_Down_1_or_2;
    static constexpr auto straight_down = scr_AI_Move_Ship_Down_1_or_2_Precise;
    static Move toward(const Object* target);
    static Move near(Quad quad, Steps steps = Steps::Four_Way);

    /// Never a move: the ship sits out the rest of the round.
    static bool give_up(obj_Ships& ship);

    /// Goes through the ships that may move, trying the moves in order on each, and ends the turn with the
    /// first that succeeds. Gives the ships that it tried, so the one that moved is the last.
    Ships try_moves(const Ships& ships, Moves moves);

    /// Ends the enemy's turn without a move.
    void pass();

    /// Gives the turn to the player at once, without waiting for a ship to arrive.
    void hand_back();

    void rebuild_grids();

    /// Plans the next attack's way to the player's carrier. Against a lone carrier the fixed plans do.
    void plan_approach();

    /// Makes a tank off the board, which drives in to `entry` and brings the enemy more moves to a round.
    obj_Tank& send_in_tank(Point from, Quad entry, int extra_moves);

    /// The answer to the player's aircraft, if any are over the enemy's half.
    std::optional<Squadron_Strategy> response_to_aircraft() const;

    AI& driver;
    Game& game;
};

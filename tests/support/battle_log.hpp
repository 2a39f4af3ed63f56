/*
 * Collects where ships and tanks have been, who moved in which round and which strategies were
 * flown, and answers questions about it. `watch` fills the record as the game runs, and the
 * queries read it afterwards without needing the game.
 */
#pragma once

#include "ai/strategy.hpp"
#include "battlefield/board.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <vector>

class Game;
class obj_Tank;

/// What the enemy was seen to do. Ships go by their numbers in the level's fleet.
struct Battle_Log {
    using Numbers = std::set<int>;

    std::map<int, std::vector<Quad>> wakes;
    std::map<int, Numbers> movers_by_round;
    std::map<int, Squadron_Strategy> strategy_by_round;
    // The pointers serve as keys and are not followed, so a track can be read after its tank is
    // gone.
    std::map<const obj_Tank*, std::vector<Quad>> tank_tracks;
    bool submarine_surfaced = false;
    bool torpedo_fired = false;
    bool patrol_flew = false;
    bool strike_had_legs = false;

    void watch(const Game& game);

    // Merges the rounds from first to last, both included. With the default values that is the
    // whole battle.
    Numbers movers(int first_round = 1, int last_round = std::numeric_limits<int>::max()) const
    {
        Numbers all;
        for (const auto& [round, ships] : movers_by_round) {
            if (round >= first_round && round <= last_round) {
                all.insert(ships.begin(), ships.end());
            }
        }
        return all;
    }

    // Throws std::out_of_range for a ship that was never seen, where a mere failure to make the
    // trip gives false.
    bool sailed(int ship, Quad from, Quad to) const { return passes(wakes.at(ship), from, to); }
    int last_row(int ship) const { return wakes.at(ship).back().row; }

    bool a_tank_drove(Quad from, Quad to) const
    {
        return std::ranges::any_of(tank_tracks,
                                   [&](const auto& tank) { return passes(tank.second, from, to); });
    }

    bool flew(Squadron_Strategy strategy) const
    {
        return std::ranges::any_of(strategy_by_round,
                                   [&](const auto& run) { return run.second == strategy; });
    }

    // Tells whether `to` comes at or after the first visit to `from`. On the track A, B, C, the
    // trip from A to C passes and C to A does not. Squares between them do not matter, and a
    // missing `from` gives false.
    static bool passes(const std::vector<Quad>& track, Quad from, Quad to)
    {
        return std::find(std::ranges::find(track, from), track.end(), to) != track.end();
    }
};

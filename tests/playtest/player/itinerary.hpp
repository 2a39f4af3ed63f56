#pragma once

#include "core/kinds.hpp"

#include <array>

class Game;
class Level_Record;

/// Chooses between the next mission and a replay for its rewards, and remembers what has been tried in vain.
class Itinerary {
public:
    Level_Kind next_level(const Game& game) const;

    /// The current level is about to be played.
    void note_start(const Game& game);

    /// The results of the battle last started are up.
    void note_result(const Game& game, bool won);

private:
    int tries_allowed(const Level_Record& level) const;
    int tries_at(const Level_Record& level) const;
    const Level_Record* best_for_scrap(const Game& game) const;

    /// By a level's position, and by the stars that it had at the time.
    std::array<std::array<int, 4>, Levels_Array_i + 1> tries{};
    std::array<int, Levels_Array_i + 1> patrols_lost{};
    int missions_lost = 0;
    int replays_since_mission = 0;
    bool awaits_result = false;
};

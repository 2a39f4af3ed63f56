#pragma once

#include "support/game_rig.hpp"

#include <chrono>
#include <string_view>

/// Prints each figure beside its target, and remembers whether all were met.
class Scorecard {
public:
    void at_least(std::string_view what, double figure, double target, std::string_view unit);
    void at_most(std::string_view what, double figure, double target, std::string_view unit);

    /// A figure that has no target of its own.
    static void note(std::string_view what, double figure, std::string_view unit);

    bool all_met() const { return misses == 0; }

private:
    void judge(bool met, std::string_view bound, double target);

    int misses = 0;
};

class Stopwatch {
public:
    void restart() { start = Clock::now(); }
    double milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};

// What is played. Each throws if it does not come about.

/// From the title screen on, until the campaign is won or `after_battle`, given their number, says to stop.
void play_campaign(Game_Rig& rig, const std::function<bool(int)>& after_battle);

/// The heaviest battle: ten ships against the grand fleet of 4-4.
void open_grand_battle(Game_Rig& rig);

/// Its first three rounds, with a MOAB in the second.
void fight_grand_battle(Game_Rig& rig);

/// Fights a round of the current battle, loses it, and goes through the hub into the same mission again.
void lose_and_try_again(Game_Rig& rig);

// What is measured.

void measure_window(Scorecard& card);
void measure_steps(Scorecard& card);
void measure_pictures(Scorecard& card);
void measure_memory(Scorecard& card);

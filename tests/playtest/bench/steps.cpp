// Steps and draw events with no window. The scripted player's thinking is left out.

#include "playtest/bench/bench.hpp"

#include <algorithm>

namespace {

void measure_campaign(Scorecard& card)
{
    Game_Rig rig;
    Stopwatch frame;
    double spent = 0;
    double real_time = 0;
    // Restarted before each frame and read after it, so that what the player does between frames
    // is not counted.
    rig.before_each_frame = [&] { frame.restart(); };
    rig.after_each_frame = [&] {
        spent += frame.milliseconds();
        // A frame at 30 a second stands for 33.3 ms of play, so the target of 200 times leaves it
        // about 0.17 ms on average.
        real_time += 1000.0 / rig.game().frame_rate;
    };
    play_campaign(rig, [](int) { return true; });
    card.at_least("a whole campaign, against real time", real_time / spent, 200, "times");
}

void measure_grand_battle(Scorecard& card)
{
    Game_Rig rig;
    open_grand_battle(rig);
    Stopwatch frame;
    std::vector<double> times;
    // Set only now, so that opening the battle is not timed.
    rig.before_each_frame = [&] { frame.restart(); };
    rig.after_each_frame = [&] { times.push_back(frame.milliseconds()); };
    fight_grand_battle(rig);
    std::ranges::sort(times);
    // Of 2000 sorted times this takes number 1980, which leaves 19 slower ones above it.
    card.at_most("99th-percentile frame of 4-4, ten ships and a MOAB", times[times.size() * 99 / 100], 1,
                 "ms");
}

} // namespace

void measure_steps(Scorecard& card)
{
    measure_campaign(card);
    measure_grand_battle(card);
}

#include "platform/pacer.hpp"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

/// A longer delay is a pause, such as a suspended machine, and racing through it would lose the battle.
constexpr auto longest_catch_up = 500ms;

/// Even a machine too slow for the steps alone has to show something.
constexpr auto longest_without_picture = 200ms;

} // namespace

Pacer::Turn Pacer::next_turn(Clock::time_point now, int frame_rate)
{
    if (showed_picture) {
        last_picture_done = now;
    }
    if (now - due > longest_catch_up) {
        due = now;
    }
    const Clock::duration period = Clock::duration(1s) / std::max(frame_rate, 1);
    showed_picture = now - due < period || now - last_picture_done > longest_without_picture;

    const Turn turn{due, showed_picture};
    due += period;
    return turn;
}

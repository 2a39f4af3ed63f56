#pragma once

#include <chrono>

/// Keeps steps to the frame rate by the clock. When the machine cannot keep up, pictures give way.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Turn {
        Clock::time_point start; ///< Not before then. It may have passed.
        bool shows_picture;
    };

    explicit Pacer(Clock::time_point now) : due(now), last_picture_done(now) {}

    /// To be asked once for each frame, when the one before is done.
    Turn next_turn(Clock::time_point now, int frame_rate);

private:
    Clock::time_point due;
    Clock::time_point last_picture_done;
    bool showed_picture = false;
};

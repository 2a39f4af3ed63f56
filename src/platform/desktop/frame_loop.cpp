/*
 * Sleeps until the pacer's next turn before opening the window's frame, and brings the audio up to
 * date before closing it.
 */
#include "platform/desktop/frame_loop.hpp"

#include <thread>

Pointer Frame_Loop::begin_frame(int frame_rate)
{
    const Pacer::Turn turn = pacer.next_turn(Pacer::Clock::now(), frame_rate);
    std::this_thread::sleep_until(turn.start);
    return window.begin_frame(turn.shows_picture);
}

bool Frame_Loop::end_frame()
{
    audio.update();
    return window.end_frame();
}

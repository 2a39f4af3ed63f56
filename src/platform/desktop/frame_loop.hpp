#pragma once

#include "platform/desktop/openal_audio.hpp"
#include "platform/desktop/window.hpp"
#include "platform/pacer.hpp"

/// What goes before and after each frame of a world that runs by the clock, seen and heard.
class Frame_Loop {
public:
    Frame_Loop(Window& window, Openal_Audio& audio) : window(window), audio(audio) {}

    /// Waits until the frame is due, and gives its pointer.
    Pointer begin_frame(int frame_rate);

    /// Tells whether a new picture went to the screen.
    bool end_frame();

private:
    Window& window;
    Openal_Audio& audio;
    Pacer pacer{Pacer::Clock::now()};
};

#pragma once

#include "platform/desktop/sdl.hpp"
#include "platform/pointer.hpp"

#include <optional>
#include <utility>

/// Makes one pointer of the mouse and the first finger down.
class Pointer_Input {
public:
    explicit Pointer_Input(Size gui_size) : gui_size(gui_size) {}

    /// `window` is in the units of mouse events, which on a dense display are not pixels.
    void handle(const SDL_Event& event, Size window);

    Pointer next_frame() { return queue.next_frame(); }

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    void handle_button(const SDL_MouseButtonEvent& event, Size window);
    void handle_finger(const SDL_TouchFingerEvent& event, Size window);
    Point to_gui(Point in_window, Size window) const;

    Size gui_size;
    Pointer_Queue queue;
    std::optional<Finger> held_finger;
    bool button_is_held = false;
};

#pragma once

#include "platform/geometry.hpp"

#include <deque>

/// What the one pointer does in one frame.
struct Pointer {
    Point gui;  ///< Where it is on the GUI layer.
    Point room; ///< The same spot in the room; the world works it out from the view.
    bool pressed = false;
    bool held = false; ///< From the frame of the press up to the one before the release.
    bool released = false;
    bool right_pressed = false;
};

/// Hands the device's events to the game at one change of the button to a frame. Buttons forget a press
/// on release, so a tap quicker than a frame would otherwise be lost.
class Pointer_Queue {
public:
    void press(Point gui);
    void move(Point gui);
    void release(Point gui);
    void right_press(Point gui);

    /// Releases a held pointer where it is.
    void let_go();

    Pointer next_frame();

private:
    enum class Action { Press, Move, Release, Right_Press };
    struct Event {
        Action action;
        Point gui;
    };

    void add(Action action, Point gui);

    std::deque<Event> events;
    Event newest{Action::Move, {}};
    bool down_after_events = false;
    Pointer last_frame;
};

/*
 * Queues pointer events as they come and folds them into one state a frame. Moves merge until a
 * button event ends the frame; the rest wait, so a press and a release that arrive together take
 * two frames.
 */
#include "platform/pointer.hpp"

void Pointer_Queue::press(Point gui)
{
    // This is the button's state once the queue has run out, so a repeated press is dropped.
    if (!down_after_events) {
        down_after_events = true;
        add(Action::Press, gui);
    }
}

void Pointer_Queue::move(Point gui)
{
    add(Action::Move, gui);
}

void Pointer_Queue::release(Point gui)
{
    if (down_after_events) {
        down_after_events = false;
        add(Action::Release, gui);
    }
}

void Pointer_Queue::right_press(Point gui)
{
    add(Action::Right_Press, gui);
}

void Pointer_Queue::let_go()
{
    // The newest queued place, which the game may not have seen yet.
    release(newest.gui);
}

void Pointer_Queue::add(Action action, Point gui)
{
    newest = {action, gui};
    events.push_back(newest);
}

Pointer Pointer_Queue::next_frame()
{
    Pointer frame{.gui = last_frame.gui, .held = last_frame.held};
    while (!events.empty() && !frame.pressed && !frame.released && !frame.right_pressed) {
        const Event event = events.front();
        events.pop_front();
        frame.gui = event.gui;
        frame.pressed = event.action == Action::Press;
        frame.released = event.action == Action::Release;
        frame.right_pressed = event.action == Action::Right_Press;
        frame.held = (frame.held || frame.pressed) && !frame.released;
    }
    last_frame = frame;
    return frame;
}

/*
 * Turns SDL's mouse, touch and focus events into moves, presses and releases on one queue, in GUI
 * coordinates. `handle` sorts the events and lets the mouse and the finger shut each other out:
 * while `held_finger` is set the mouse is ignored, and while `button_is_held` is true touches are.
 * Positions reach the queue through `to_gui`.
 */
#include "platform/desktop/pointer_input.hpp"

#include "platform/letterbox.hpp"

#include <algorithm>

namespace {

template <typename Mouse_Event>
Point position_of(const Mouse_Event& event)
{
    return {static_cast<double>(event.x), static_cast<double>(event.y)};
}

} // namespace

// SDL reports each touch a second time as a mouse, and can do the reverse: both echoes are ignored.
void Pointer_Input::handle(const SDL_Event& event, Size window)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && !held_finger) {
            queue.move(to_gui(position_of(event.motion), window));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && !held_finger) {
            handle_button(event.button, window);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && !button_is_held) {
            handle_finger(event.tfinger, window);
        }
        break;
    case SDL_WINDOWEVENT:
        // The release may never be reported to a window without focus, and a hold left standing
        // would keep the other device ignored.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            queue.let_go();
            held_finger.reset();
            button_is_held = false;
        }
        break;
    default: break;
    }
}

void Pointer_Input::handle_button(const SDL_MouseButtonEvent& event, Size window)
{
    const Point at = position_of(event);
    // Only a press has to land inside the picture. A release counts anywhere, so a drag that ends
    // on the bars still ends.
    const bool presses = event.type == SDL_MOUSEBUTTONDOWN && letterbox(gui_size, window).contains(at);
    if (event.button == SDL_BUTTON_LEFT) {
        button_is_held = presses;
        if (presses) {
            queue.press(to_gui(at, window));
        } else {
            queue.release(to_gui(at, window));
        }
    } else if (event.button == SDL_BUTTON_RIGHT && presses) {
        queue.right_press(to_gui(at, window));
    }
}

void Pointer_Input::handle_finger(const SDL_TouchFingerEvent& event, Size window)
{
    // SDL gives touches as shares of the window: 0.5 in a window 800 wide is 400.
    const Point at{event.x * window.width, event.y * window.height};
    const Finger finger{event.touchId, event.fingerId};
    // Later fingers are ignored until this one lifts, because motion and lifting must match the
    // device and finger kept here.
    if (event.type == SDL_FINGERDOWN && !held_finger && letterbox(gui_size, window).contains(at)) {
        held_finger = finger;
        queue.press(to_gui(at, window));
    } else if (event.type == SDL_FINGERMOTION && held_finger == finger) {
        queue.move(to_gui(at, window));
    } else if (event.type == SDL_FINGERUP && held_finger == finger) {
        held_finger.reset();
        queue.release(to_gui(at, window));
    }
}

// A drag that leaves the picture goes on along its edge, as a finger would on the edge of a screen.
Point Pointer_Input::to_gui(Point in_window, Size window) const
{
    // With a picture that starts at 100 and is 800 wide, and a GUI 400 wide, x 500 becomes 400 /
    // 800 * 400 = 200, while x 950 becomes 425 and is held at 399. The GUI must measure at least 1
    // each way, or the clamp's bounds would cross.
    const Rect picture = letterbox(gui_size, window);
    return {
        std::clamp((in_window.x - picture.left) / picture.width() * gui_size.width, 0.0, gui_size.width - 1),
        std::clamp((in_window.y - picture.top) / picture.height() * gui_size.height, 0.0,
                   gui_size.height - 1)};
}

/*
 * Feeds hand-made SDL events to the pointer input and reads back what each frame gets to see. A
 * picture of 100 by 200 in a window of 450 by 100 is scaled by one half and has a bar on either
 * side, so window positions must be shifted and doubled.
 */
#include "platform/desktop/pointer_input.hpp"

#include <gtest/gtest.h>

namespace {

// The picture is shown at half size, from x = 200 to 250.
class Pointer_Input_Test : public testing::Test {
protected:
    void mouse(Uint32 type, int x, int y, Uint32 device = 0)
    {
        send({.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void finger(Uint32 type, SDL_FingerID id, float y)
    {
        // SDL gives finger positions as fractions of the window: x = 0.5 is 225 pixels, the middle
        // of the picture.
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5F, .y = y}});
    }
    void send(const SDL_Event& event) { input.handle(event, {450, 100}); }

    Pointer_Input input{{100, 200}};
};

TEST_F(Pointer_Input_Test, FindsThePictureBetweenTheBarsAndLetsGoWithTheFocus)
{
    mouse(SDL_MOUSEBUTTONDOWN, 150, 30);
    mouse(SDL_MOUSEBUTTONUP, 150, 30);
    // A press on a bar leaves no trace, even once it is let go.
    EXPECT_FALSE(input.next_frame().pressed);

    mouse(SDL_MOUSEBUTTONDOWN, 225, 25);
    const Pointer press = input.next_frame();
    EXPECT_TRUE(press.pressed);
    EXPECT_EQ(press.gui, (Point{50, 50}));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(input.next_frame().released);
}

TEST_F(Pointer_Input_Test, OneTouchIsOnePressAndASecondFingerIsIgnored)
{
    // SDL also reports a touch as a mouse event with this device number. If it counted, the press
    // would land at (20, 20).
    mouse(SDL_MOUSEBUTTONDOWN, 210, 10, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 1, 0.25F);
    EXPECT_EQ(input.next_frame().gui, (Point{50, 50}));

    finger(SDL_FINGERDOWN, 2, 0.75F);
    finger(SDL_FINGERMOTION, 2, 0.8F);
    finger(SDL_FINGERUP, 2, 0.8F);
    const Pointer meanwhile = input.next_frame();
    EXPECT_TRUE(meanwhile.held);
    EXPECT_EQ(meanwhile.gui, (Point{50, 50}));

    finger(SDL_FINGERUP, 1, 0.25F);
    EXPECT_TRUE(input.next_frame().released);
}

} // namespace

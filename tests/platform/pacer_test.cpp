/*
 * Runs the pacer on simulated time, so that minutes of play are tested without waiting. Each turn
 * of the loop asks the pacer when to start, moves the clock past the sleep and the work, and
 * counts the steps and pictures that came of it.
 */
#include "platform/pacer.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// A machine that takes a set time over a step and a picture, and always oversleeps.
struct Machine {
    std::chrono::microseconds step_time;
    std::chrono::microseconds picture_time;
    // Must stay above the pacer, which is initialised from it.
    Pacer::Clock::time_point now{};
    Pacer pacer{now};
    int steps = 0;
    int pictures = 0;

    void run(std::chrono::milliseconds time, int frame_rate)
    {
        steps = pictures = 0;
        for (const auto end = now + time; now < end; ++steps) {
            const Pacer::Turn turn = pacer.next_turn(now, frame_rate);
            // Only a turn that has to wait oversleeps. At 60 steps a second, an error of 0.7 ms
            // kept in each would lose some 240 of the 6000 steps.
            now = (turn.start > now ? turn.start + 700us : now) + step_time;
            if (turn.shows_picture) {
                now += picture_time;
                ++pictures;
            }
        }
    }
};

TEST(Pacer, HoldsEachRateWithoutDriftAndShowsEveryPicture)
{
    Machine machine{1ms, 5ms};
    for (const int frame_rate : {30, 35, 60, 30}) {
        machine.run(100s, frame_rate);
        EXPECT_NEAR(machine.steps, 100 * frame_rate, 2);
        EXPECT_EQ(machine.pictures, machine.steps);
    }
}

TEST(Pacer, DropsPicturesAndNotSteps)
{
    Machine machine{1ms, 47ms};
    machine.run(100s, 60);
    EXPECT_NEAR(machine.steps, 6000, 4);
    // Sixty steps take 60 ms of each second, and the other 940 ms hold 20 pictures of 47 ms.
    EXPECT_NEAR(machine.pictures, 2000, 20) << "all the time that the steps leave goes to pictures";
}

TEST(Pacer, StillShowsPicturesWhenTheStepsAloneAreTooSlow)
{
    Machine machine{17ms, 5ms};
    machine.run(10s, 60);
    EXPECT_GE(machine.pictures, 40);
}

TEST(Pacer, DoesNotRaceThroughTimeSpentSuspended)
{
    Machine machine{1ms, 5ms};
    machine.run(1s, 30);
    machine.now += 1h;
    machine.run(1s, 30);
    // Making up for the lost hour would take 108000 steps.
    EXPECT_NEAR(machine.steps, 30, 1);
}

} // namespace

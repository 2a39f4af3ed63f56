/*
 * Steps a world frame by frame, feeding it queued touches and ageing the recorded sounds. Every
 * gesture comes down to pointer events with a step after each, so that the world sees them in
 * separate frames. The world can be replaced at any step, by a restart it asks for, so references
 * into it may not outlast one.
 */
#include "support/rig.hpp"

#include "support/screenshot_canvas.hpp"

#include <cmath>

// The painter is attached before relaunch, since the new world is handed the canvas at once. With
// speakers of the caller's own, the recording hears nothing and `played` stays false.
Rig::Rig(World_Maker make_world, const Rig_Options& options)
    : make_world(std::move(make_world)), speakers(options.speakers != nullptr ? *options.speakers : audio),
      entropy(options.seed)
{
    if (options.pictures) {
        renderer = std::make_unique<Screenshot_Canvas>();
        renderer->set_watched(false);
        canvas.painter = &renderer->canvas();
    }
    relaunch();
}

Rig::~Rig() = default;

void Rig::relaunch()
{
    // The old world goes before the new one is made, so that the two never share the save folder
    // and the canvas.
    running.reset();
    speakers.stop_all();
    running = make_world({canvas, speakers, save_folder, entropy});
}

void Rig::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (before_each_frame) {
            before_each_frame();
        }
        running->run_frame(pointer.next_frame());
        audio.pass_frame();
        // A restart happens between frames, so after_each_frame already sees the new world.
        if (running->wants_restart()) {
            relaunch();
        }
        if (after_each_frame) {
            after_each_frame();
        }
    }
}

bool Rig::step_until(const std::function<bool()>& done, int limit)
{
    // The condition is tested before each step: if it holds at the start, no frame is run.
    for (int frame = 0; frame < limit && !done(); ++frame) {
        step();
    }
    return done();
}

void Rig::press(Point at)
{
    pointer.press(at);
    step();
}

void Rig::move_to(Point at)
{
    pointer.move(at);
    step();
}

void Rig::release()
{
    pointer.let_go();
    step();
}

void Rig::tap(Point at)
{
    hold(at, 1);
}

void Rig::hold(Point at, int frames)
{
    press(at);
    // The press has already taken one frame. Holding for 5 frames thus takes 1 + 4, and a sixth to
    // let go; a tap takes two.
    step(frames - 1);
    release();
}

void Rig::drag(const std::vector<Point>& points, double pixels_a_frame)
{
    press(points.front());
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Point leg = points[k] - points[k - 1];
        // Rounding up keeps each move within the limit: a leg of 60 pixels at 25 a frame takes 3
        // moves of 20. A leg of no length takes none, which also avoids dividing by zero. The list
        // needs at least one point.
        const int frames = static_cast<int>(std::ceil(distance({}, leg) / pixels_a_frame));
        for (int frame = 1; frame <= frames; ++frame) {
            move_to(points[k - 1] + leg * (static_cast<double>(frame) / frames));
        }
    }
    release();
}

void Rig::screenshot(const std::string& path)
{
    // Watching begins with the next frame, so one must be run before the pixels are read.
    camera().set_watched(true);
    step();
    camera().save_png(path);
    camera().set_watched(false);
}

Screenshot_Canvas& Rig::camera() const
{
    if (!renderer) {
        throw std::logic_error("this rig was made without pictures");
    }
    return *renderer;
}

#pragma once

#include "platform/pointer.hpp"
#include "platform/save_folder.hpp"
#include "platform/world.hpp"
#include "support/recording_audio.hpp"
#include "support/recording_canvas.hpp"
#include "support/temporary_folder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Screenshot_Canvas;

struct Rig_Options {
    std::uint64_t seed = 1;
    bool pictures = false;     ///< Attaches the real renderer, for `screenshot`.
    Audio* speakers = nullptr; ///< Gets the world's sounds, in place of the recording.
};

/// Runs a world with no window and no sound card, on a fixed seed and a temporary save folder.
/// Touches are in GUI coordinates, like a finger's.
class Rig {
    // First, because surfaces in the world must go before the renderer that made them.
    std::unique_ptr<Screenshot_Canvas> renderer;

public:
    using World_Maker = std::function<std::unique_ptr<World>(const Devices&)>;

    Rig(World_Maker make_world, const Rig_Options& options);
    virtual ~Rig();

    Recording_Canvas canvas;
    Recording_Audio audio;
    Temporary_Folder files;
    Save_Folder save_folder{files.path()};
    Pointer_Queue pointer;
    std::function<void()> before_each_frame;
    std::function<void()> after_each_frame;

    World& world() const { return *running; }

    /// As if the program were closed and started again: a new world on the same save folder.
    void relaunch();

    void step(int frames = 1);

    /// Steps until `done`, or for `limit` frames. Says whether it came about.
    [[nodiscard]] bool step_until(const std::function<bool()>& done, int limit = 3000);

    // Each of these three takes one frame.
    void press(Point at);
    void move_to(Point at);
    void release();

    void tap(Point at);
    void hold(Point at, int frames);

    /// Presses at the first point, slides through the others and lets go.
    void drag(const std::vector<Point>& points, double pixels_a_frame = 25);

    /// Where a finger must be to touch this spot of the room.
    Point over(Point in_room) const { return running->room_to_gui(in_room); }

    bool shows(std::string_view text) const { return canvas.find_text(text) != nullptr; }
    bool shows(const Sprite& sprite) const { return canvas.count(sprite) > 0; }
    bool played(const Sound& sound) const { return audio.times_played(sound) > 0; }

    /// Runs one more frame, and writes what it shows to a PNG file.
    void screenshot(const std::string& path);

    /// The real renderer. Needs the `pictures` option.
    Screenshot_Canvas& camera() const;

private:
    World_Maker make_world;
    Audio& speakers;
    Random entropy;
    std::unique_ptr<World> running;
};

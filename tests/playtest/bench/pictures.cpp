// What a picture of the grand battle costs at 750 x 1334, until its last pixel is painted.

#include "core/screen.hpp"
#include "playtest/bench/bench.hpp"
#include "support/screenshot_canvas.hpp"
#include "units/effects/blasts.hpp"

#include <algorithm>

namespace {

constexpr int frames_to_a_sample = 7;
constexpr std::size_t samples_a_second = 5;

/// A battle's water with nothing on it, not even land.
class Empty_Sea : public World {
public:
    explicit Empty_Sea(const Devices& devices) : World(devices, {x_Resolution, y_Resolution})
    {
        enter_room(room);
    }

    void show_water_of(const World& battle)
    {
        backgrounds = battle.backgrounds;
        view = battle.view;
        run_frame({});
    }

private:
    static constexpr Room room{.name = "empty sea", .size = {x_Resolution, y_Resolution}, .view = home_view};
};

/// Milliseconds. The two pictures are taken in turn, so that whatever slows the machine slows both.
struct Frame_Cost {
    double battle = 0;
    double sea = 0;
};

Frame_Cost mean_of(std::span<const Frame_Cost> frames)
{
    Frame_Cost mean;
    for (const Frame_Cost& frame : frames) {
        mean.battle += frame.battle / static_cast<double>(frames.size());
        mean.sea += frame.sea / static_cast<double>(frames.size());
    }
    return mean;
}

double ratio_of(std::span<const Frame_Cost> frames)
{
    const Frame_Cost mean = mean_of(frames);
    return mean.battle / mean.sea;
}

double ratio_of_heaviest_second(std::span<const Frame_Cost> frames)
{
    double heaviest = 0;
    for (std::size_t first = 0; first + samples_a_second <= frames.size(); ++first) {
        heaviest = std::max(heaviest, ratio_of(frames.subspan(first, samples_a_second)));
    }
    return heaviest;
}

} // namespace

void measure_pictures(Scorecard& card)
{
    Game_Rig rig({.pictures = true});
    open_grand_battle(rig);
    Random entropy(1);
    Empty_Sea sea({rig.camera().canvas(), rig.audio, rig.save_folder, entropy});

    Stopwatch watch;
    const auto time_to_last_pixel = [&] {
        rig.camera().wait_for_rasteriser();
        return watch.milliseconds();
    };
    std::vector<Frame_Cost> fighting;
    std::vector<Frame_Cost> moab;
    // Of two pictures in a row the second is timed. The first loads the sprites, which a window does on the
    // side.
    std::uint64_t place_in_sample = 0;
    rig.before_each_frame = [&] {
        place_in_sample = rig.game().frame_count() % frames_to_a_sample;
        rig.camera().set_watched(place_in_sample <= 1);
        if (place_in_sample == 1) {
            rig.camera().wait_for_rasteriser();
        }
        watch.restart();
    };
    rig.after_each_frame = [&] {
        if (place_in_sample != 1) {
            return;
        }
        const double battle = time_to_last_pixel();
        watch.restart();
        sea.show_water_of(rig.game());
        (rig.game().any<obj_MOAB_Explosion>() ? moab : fighting).push_back({battle, time_to_last_pixel()});
    };
    fight_grand_battle(rig);

    Scorecard::note("the empty sea", mean_of(fighting).sea, "ms");
    // The frame rate itself is measured in the window. This bound is there to catch a picture grown heavier.
    card.at_most("a frame of 4-4 with ten ships, against the empty sea", ratio_of(fighting), 3, "times");
    Scorecard::note("  in its heaviest second", ratio_of_heaviest_second(fighting), "times");
    card.at_most("a frame during the MOAB, against the empty sea", ratio_of(moab), 5, "times");
    Scorecard::note("  in its heaviest second", ratio_of_heaviest_second(moab), "times");
}

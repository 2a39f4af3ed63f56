// The game in its real window, with its real audio mixed for nobody to hear.

#include "assets.hpp"
#include "core/game_controller.hpp"
#include "core/rooms.hpp"
#include "core/screen.hpp"
#include "platform/desktop/frame_loop.hpp"
#include "playtest/bench/bench.hpp"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr int seconds_at_each_rate = 10;
constexpr int battles_with_changes = 12;
constexpr int frames_after_a_change = 12;

// Memory is read after every ten battles of one mission. What stays in use rises in steps over the first few
// dozen, and by a few dozen kilobytes now and then long after; a leak grows with every battle. So the growth
// that counts is the least over any hundred battles in a row: however long the warm-up takes, as long as it
// is over by the two hundredth battle, some such stretch lies beyond it.
constexpr int battles_to_a_reading = 10;
constexpr std::size_t readings_to_a_stretch = 10;
constexpr std::size_t most_readings = 30;
constexpr double most_kilobytes_a_battle = 1;

Asset_Folder prepare_devices()
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    Asset_Folder assets;
    assets.check(all_sprites(), all_sounds());
    return assets;
}

/// Started as the program starts. A frame has no picture unless it is given one.
struct Desktop {
    Asset_Folder assets = prepare_devices();
    Window window{"Ready Deck", {x_Resolution, y_Resolution}, assets, spr_Window_Icon};
    Openal_Audio audio{assets};
    Game_Rig rig{{.speakers = &audio}};

    Desktop()
    {
        rig.canvas.painter = &window.canvas();
        window.begin_frame(false);
    }
};

void run_to_title_screen(Desktop& desktop)
{
    Frame_Loop loop(desktop.window, desktop.audio);
    for (bool shown = false; !shown;) {
        const bool at_title = desktop.rig.game().in_room(rm_Main_Menu);
        loop.begin_frame(desktop.rig.game().frame_rate);
        desktop.rig.step();
        shown = loop.end_frame() && at_title;
    }
}

/// Play races on unseen between changes. The frame of a change is counted together with the next one, which
/// has the picture.
void measure_changes(Scorecard& card, Desktop& desktop)
{
    Game_Rig& rig = desktop.rig;
    const auto room_and_song = [&] {
        return std::pair(&rig.game().room(), rig.game().controller().g_Current_Song);
    };
    auto last = room_and_song();
    std::optional<Frame_Loop> loop;
    int frames_left = 0;
    Stopwatch frame;
    Stopwatch picture;
    double carried = 0;
    double worst_frame = 0;
    double longest_wait = 0;

    rig.before_each_frame = [&] {
        if (frames_left > 0) {
            loop->begin_frame(rig.game().frame_rate);
        } else {
            desktop.window.begin_frame(false);
        }
        frame.restart();
    };
    rig.after_each_frame = [&] {
        const bool changed = std::exchange(last, room_and_song()) != room_and_song();
        if (frames_left > 0) {
            --frames_left;
            const bool shown = loop->end_frame();
            worst_frame = std::max(worst_frame, frame.milliseconds() + std::exchange(carried, 0));
            longest_wait = std::max(longest_wait, picture.milliseconds());
            if (shown) {
                picture.restart();
            }
        } else if (changed) {
            carried = frame.milliseconds();
            loop.emplace(desktop.window, desktop.audio);
            picture.restart();
        }
        frames_left = changed ? frames_after_a_change : frames_left;
    };
    play_campaign(rig, [](int battles) { return battles < battles_with_changes; });
    rig.before_each_frame = rig.after_each_frame = nullptr;

    card.at_most("worst frame at a room or song change", worst_frame, 50, "ms");
    Scorecard::note("  longest wait for a picture there", longest_wait, "ms");
}

void measure_pace(Scorecard& card, Desktop& desktop, int rate)
{
    Game_Rig& rig = desktop.rig;
    rig.relaunch();
    open_grand_battle(rig);

    const int steps = rate * seconds_at_each_rate;
    Frame_Loop loop(desktop.window, desktop.audio);
    const Stopwatch watch;
    int step = 0;
    int pictures = 0;
    double seconds = 0;
    rig.before_each_frame = [&] {
        if (step <= steps) {
            loop.begin_frame(rate);
            seconds = watch.milliseconds() / 1000;
        }
    };
    rig.after_each_frame = [&] {
        if (step++ <= steps) {
            pictures += loop.end_frame() ? 1 : 0;
            desktop.window.begin_frame(false);
        }
    };
    fight_grand_battle(rig);
    rig.before_each_frame = rig.after_each_frame = nullptr;

    card.at_most("steps a second at " + std::to_string(rate) + ", off by",
                 std::abs(steps / seconds / rate - 1) * 100, 1, "%");
    Scorecard::note("  pictures a second", pictures / seconds, "");
}

/// All that is allocated. With no GPU that takes in the textures, and the graphics driver's needs too.
double megabytes_in_use()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// What is in use with a blank window and no game.
double megabytes_of_the_driver()
{
    const Video video;
    const auto window =
        own(SDL_CreateWindow("", 0, 0, static_cast<int>(x_Resolution), static_cast<int>(y_Resolution), 0),
            "cannot open a window");
    const auto renderer = make_renderer(*window);
    SDL_RenderFillRect(renderer.get(), nullptr);
    SDL_RenderPresent(renderer.get());
    return megabytes_in_use();
}

/// Without the cached sprites, which come and go within a budget and would drown a slow leak.
double megabytes_that_stay(Desktop& desktop)
{
    SDL_Event reset{.type = SDL_RENDER_DEVICE_RESET};
    SDL_PushEvent(&reset);
    // The driver lets go of a texture some pictures later, and once it has drawn with another.
    for (int picture = 0; picture < 10; ++picture) {
        desktop.window.begin_frame(true);
        desktop.window.canvas().begin_frame(colors::black);
        desktop.window.canvas().draw_text("-", {}, {.font = {.size = 20}});
        desktop.window.end_frame();
    }
    return megabytes_in_use();
}

/// The hundred battles in a row over which the game grew the least.
struct Level_Stretch {
    int first_battle = 0;
    std::size_t last_reading = 0;
    double kilobytes_a_battle = std::numeric_limits<double>::infinity();
};

/// Takes readings until a stretch grows by no more than is allowed, or all readings are taken.
Level_Stretch find_level_stretch(std::vector<double>& readings, const std::function<double()>& next_reading)
{
    Level_Stretch least;
    while (readings.size() < most_readings && least.kilobytes_a_battle > most_kilobytes_a_battle) {
        readings.push_back(next_reading());
        if (readings.size() <= readings_to_a_stretch) {
            continue;
        }
        const std::size_t last = readings.size() - 1;
        const std::size_t first = last - readings_to_a_stretch;
        const double growth =
            (readings[last] - readings[first]) * 1000 / (readings_to_a_stretch * battles_to_a_reading);
        if (growth < least.kilobytes_a_battle) {
            least = {.first_battle = static_cast<int>(first + 1) * battles_to_a_reading,
                     .last_reading = last,
                     .kilobytes_a_battle = growth};
        }
    }
    return least;
}

} // namespace

void measure_window(Scorecard& card)
{
    const double loading_the_program = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const Stopwatch start;
    Desktop desktop;
    run_to_title_screen(desktop);
    card.at_most("start to title screen", loading_the_program + start.milliseconds(), 1000, "ms");

    measure_changes(card, desktop);
    for (const int rate : {30, 35, 60}) {
        measure_pace(card, desktop, rate);
    }
}

void measure_memory(Scorecard& card)
{
    // Mesa's rasteriser threads fall behind a game that races, and keep the textures of all that they owe.
    setenv("LP_NUM_THREADS", "0", 1);
    const double driver = megabytes_of_the_driver();
    Desktop desktop;
    Game_Rig& rig = desktop.rig;
    double peak = 0;
    std::uint64_t frames_between_pictures = 1000;
    rig.before_each_frame = [&] {
        if (rig.game().frame_count() % frames_between_pictures == 0) {
            desktop.window.begin_frame(true);
        }
    };
    rig.after_each_frame = [&] {
        if (rig.game().frame_count() % frames_between_pictures == 1) {
            desktop.audio.update();
            desktop.window.end_frame();
            peak = std::max(peak, megabytes_in_use());
            desktop.window.begin_frame(false);
        }
    };
    const auto megabytes_after = [&](int battles, std::uint64_t frames_to_a_picture) {
        frames_between_pictures = frames_to_a_picture;
        for (int battle = 0; battle < battles; ++battle) {
            lose_and_try_again(rig);
        }
        return megabytes_that_stay(desktop);
    };

    // One mission over and over, so that like is compared with like. The first battles are watched closely,
    // for the driver to have made all its shaders by the tenth.
    open_grand_battle(rig);
    std::vector<double> readings{megabytes_after(battles_to_a_reading, 40)};
    const Level_Stretch least =
        find_level_stretch(readings, [&] { return megabytes_after(battles_to_a_reading, 500); });
    Scorecard::note("in use after the tenth battle, sprites aside", readings.front(), "MB");
    card.at_most("least growth a battle, over a hundred in a row", least.kilobytes_a_battle,
                 most_kilobytes_a_battle, "KB");
    Scorecard::note("  those began after the battle", least.first_battle, "");
    Scorecard::note("  in use at their end", readings[least.last_reading], "MB");

    frames_between_pictures = 1000;
    rig.relaunch();
    play_campaign(rig, [](int) { return true; });
    card.at_most("most of the game's own, there and in a whole campaign", peak - driver, 200, "MB");
    Scorecard::note("  with what a blank window takes", peak, "MB");
    unsetenv("LP_NUM_THREADS");
}

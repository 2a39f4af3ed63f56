#include "assets.hpp"
#include "core/game.hpp"
#include "core/screen.hpp"
#include "platform/desktop/openal_audio.hpp"
#include "platform/desktop/user_folder.hpp"
#include "platform/desktop/window.hpp"
#include "platform/pacer.hpp"
#include "platform/save_folder.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <thread>

namespace {

constexpr Size screen_size{x_Resolution, y_Resolution};

std::uint64_t fresh_seed()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

void run_until_restart(World& world, Window& window, Openal_Audio& audio)
{
    Pacer pacer(Pacer::Clock::now());
    while (!world.wants_restart() && !window.is_closed()) {
        const Pacer::Turn turn = pacer.next_turn(Pacer::Clock::now(), world.frame_rate);
        std::this_thread::sleep_until(turn.start);
        world.run_frame(window.begin_frame(turn.shows_picture));
        audio.update();
        window.end_frame();
    }
}

void play()
{
    const Asset_Folder assets;
    assets.check(all_sprites(), all_sounds());

    Window window("Ready Deck", screen_size, assets, spr_Window_Icon);
    Openal_Audio audio(assets);
    Save_Folder save_folder(user_folder());
    Random entropy(fresh_seed());

    while (!window.is_closed()) {
        Game game({window.canvas(), audio, save_folder, entropy});
        run_until_restart(game, window, audio);
        audio.stop_all();
    }
}

} // namespace

int main()
{
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Ready Deck: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Checks the assets, opens the window and the audio, and then plays one game after another until
 * the window closes. Window, audio, save folder and random source outlive the single game, which
 * is built anew after each restart. A standard exception from any of this ends as one line on
 * stderr and a failing exit code.
 */
#include "assets.hpp"
#include "core/game.hpp"
#include "core/screen.hpp"
#include "platform/desktop/frame_loop.hpp"
#include "platform/desktop/user_folder.hpp"
#include "platform/save_folder.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

namespace {

constexpr Size screen_size{x_Resolution, y_Resolution};

std::uint64_t fresh_seed()
{
    std::random_device device;
    // The first draw is widened before the shift, so its 32 bits land whole in the upper half.
    return std::uint64_t{device()} << 32 | device();
}

void run_until_restart(World& world, Window& window, Openal_Audio& audio)
{
    Frame_Loop loop(window, audio);
    while (!world.wants_restart() && !window.is_closed()) {
        world.run_frame(loop.begin_frame(world.frame_rate));
        loop.end_frame();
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
        // Voices belong to the audio and not to the game, so they would otherwise sound on into
        // the next one.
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

#include "platform/desktop/video.hpp"

#include "platform/desktop/muted_stderr.hpp"

#include <SDL_image.h>

#include <string_view>

namespace {

/// SDL falls back on these when it finds no display, and the game would run unseen.
bool is_blind(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

Video::Video()
{
    const Muted_Stderr muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw_sdl_error("there is no display");
    }
    const char* const asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (is_blind(SDL_GetCurrentVideoDriver()) && (asked_for == nullptr || *asked_for == '\0')) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display: neither X11 nor Wayland can be reached");
    }
    // Here, before the threads that load pictures could each try it at once.
    IMG_Init(IMG_INIT_PNG);
}

Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Sdl_Ptr<SDL_Renderer> make_renderer(SDL_Window& window)
{
    // SDL stops batching when the player names a renderer, unless it is told otherwise.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE), "cannot draw in the window");
}

/*
 * Gives SDL's raw pointers an owner and turns a failed creation into an exception. `own` throws on
 * null and otherwise wraps the pointer in an `Sdl_Ptr`, whose deleter picks the matching SDL
 * function by type.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

struct Sdl_Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // Text that SDL allocated must go back to SDL's own allocator.
    void operator()(char* text) const { SDL_free(text); }
};

template <typename T>
using Sdl_Ptr = std::unique_ptr<T, Sdl_Deleter>;

[[noreturn]] inline void throw_sdl_error(const std::string& failure)
{
    throw std::runtime_error(failure + ": " + SDL_GetError());
}

/// Takes over what SDL has just made, or throws `failure` with SDL's reason.
template <typename T>
Sdl_Ptr<T> own(T* made, const std::string& failure)
{
    if (made == nullptr) {
        throw_sdl_error(failure);
    }
    return Sdl_Ptr<T>(made);
}

#pragma once

#include "platform/desktop/sdl.hpp"

/// SDL's video driver, running for as long as this lives.
class Video {
public:
    /// Throws if there is no display, unless a driver that needs none was asked for by name.
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// The best renderer that the window can have: with no GPU, a software one.
Sdl_Ptr<SDL_Renderer> make_renderer(SDL_Window& window);

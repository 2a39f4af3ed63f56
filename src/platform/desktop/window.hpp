#pragma once

#include "platform/desktop/asset_folder.hpp"
#include "platform/desktop/pointer_input.hpp"
#include "platform/desktop/sdl_canvas.hpp"
#include "platform/desktop/video.hpp"

/// The game's window, with what is drawn in it and the pointer on it.
class Window {
public:
    /// Throws if there is no display.
    Window(const char* title, Size gui_size, const Asset_Folder& assets, const Sprite& icon);

    Canvas& canvas() { return drawing; }
    bool is_closed() const { return closed; }

    /// Takes in what has happened since the last frame, and gives the pointer for this one.
    Pointer begin_frame(bool shows_picture);

    /// Tells whether a new picture went to the screen.
    bool end_frame();

private:
    void handle(const SDL_Event& event);

    Video video;
    Sdl_Ptr<SDL_Window> window;
    Sdl_Ptr<SDL_Renderer> renderer;
    Sdl_Canvas drawing;
    Pointer_Input input;
    bool closed = false;
};

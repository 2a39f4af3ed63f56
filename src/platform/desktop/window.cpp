/*
 * Opens the game's window at a size that fits the desktop, and frames each round of drawing.
 * begin_frame empties SDL's event queue, where closing and lost textures are dealt with here and
 * the rest goes to the pointer input, and then tells the canvas whether it is seen. Drawing
 * belongs between that and end_frame, which presents only a finished picture.
 */
#include "platform/desktop/window.hpp"

#include <algorithm>

namespace {

/// Leaves room for the title bar.
constexpr double largest_share_of_desktop = 0.92;
constexpr double smallest_scale = 0.2;

double scale_to_fit_desktop(Size size)
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return 1;
    }
    // A size of 1600 by 1200 on a desktop of 1920 by 1080 fits at 0.9, which the margin brings to
    // 0.828: a window of 1325 by 994. The window is never enlarged beyond the size asked for.
    const double fitting = std::min(desktop.w / size.width, desktop.h / size.height);
    return std::clamp(fitting * largest_share_of_desktop, smallest_scale, 1.0);
}

Sdl_Ptr<SDL_Window> open_window(const char* title, Size size)
{
    // The click that brings the window to the front is a move in the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL reads this when the renderer is created, so it must be set before then.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");

    const auto pixels = [](double length, double scale) {
        return static_cast<int>(SDL_round(length * scale));
    };
    const double scale = scale_to_fit_desktop(size);
    // Hidden until it has its renderer, for which SDL may have to make the window anew.
    Sdl_Ptr<SDL_Window> window =
        own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels(size.width, scale),
                             pixels(size.height, scale),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
            "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), pixels(size.width, smallest_scale),
                             pixels(size.height, smallest_scale));
    return window;
}

Size size_of(SDL_Window& window)
{
    int width = 0;
    int height = 0;
    // In window units, as SDL's mouse positions are, and not in the pixels of a high-density
    // screen.
    SDL_GetWindowSize(&window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

// The video driver starts before the window, being the first member. Members go in reverse order,
// so the canvas is gone before the renderer, and the renderer before the window.
Window::Window(const char* title, Size gui_size, const Asset_Folder& assets, const Sprite& icon)
    : window(open_window(title, gui_size)), renderer(make_renderer(*window)),
      drawing(*renderer, gui_size, assets, Slow_Sprites::Drop_Picture), input(gui_size)
{
    SDL_SetWindowIcon(window.get(), load_picture(assets.path_of(icon)).get());
    // Nothing is typed, and a touch screen would raise its keyboard.
    SDL_StopTextInput();
    SDL_ShowWindow(window.get());
}

Pointer Window::begin_frame(bool shows_picture)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    drawing.set_watched(shows_picture && (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0);
    return input.next_frame();
}

bool Window::end_frame()
{
    const bool has_picture = drawing.finish_frame();
    // Without a finished picture nothing is presented, and the last one stays on the screen.
    if (has_picture) {
        SDL_RenderPresent(renderer.get());
    }
    return has_picture;
}

void Window::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: closed = true; break;
    // This reset costs only what was drawn into target textures, whereas a device reset costs all
    // textures.
    case SDL_RENDER_TARGETS_RESET: drawing.lose_surfaces(); break;
    case SDL_RENDER_DEVICE_RESET: drawing.lose_all_textures(); break;
    default: input.handle(event, size_of(*window)); break;
    }
}

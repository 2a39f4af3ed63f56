/*
 * Opens SDL's offscreen video driver and runs the game's real canvas on it, so that frames can be
 * read back as colours or PNG files. The constructor sets SDL's hints, then makes the window,
 * renderer and canvas as one Offscreen object. All reading goes through its read function, which
 * finishes the frame before it fetches pixels. The hints belong to the whole process, not to one
 * canvas.
 */
#include "support/screenshot_canvas.hpp"

#include "platform/desktop/sdl_canvas.hpp"
#include "platform/desktop/video.hpp"

#include <SDL_image.h>

#include <mutex>

namespace {

constexpr int width = 750;
constexpr int height = 1334;

/// Unloading the graphics driver loses what it has allocated for good, and LeakSanitizer would report that.
void keep_driver_loaded()
{
    // SDL counts both of these calls. Neither is paired with a quit or an unload here, so the
    // driver stays in use after a canvas is gone.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

} // namespace

// The order of the members matters: each of the window, renderer and canvas needs those before it,
// and they are destroyed in reverse.
struct Screenshot_Canvas::Offscreen {
    Video video;
    Sdl_Ptr<SDL_Window> window = own(SDL_CreateWindow("", 0, 0, width, height, 0), "cannot open a window");
    Sdl_Ptr<SDL_Renderer> renderer = make_renderer(*window);
    Sdl_Canvas canvas{*renderer, {width, height}, Asset_Folder(), Slow_Sprites::Wait};

    Sdl_Ptr<SDL_Surface> read(const SDL_Rect& area)
    {
        canvas.finish_frame();
        // Both formats keep red, green and blue in the same bits. Only the top byte differs, and
        // this surface ignores it, so a saved picture is opaque whatever alpha the renderer left.
        Sdl_Ptr<SDL_Surface> pixels =
            own(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGB888),
                "cannot read pixels");
        if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                 pixels->pitch) != 0) {
            throw_sdl_error("cannot read pixels");
        }
        return pixels;
    }
};

Screenshot_Canvas::Screenshot_Canvas(Renderer renderer)
{
    // The hints come before any video start-up below, because SDL reads them then. The override
    // priority also beats environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer == Renderer::Software ? "software" : "opengl",
                            SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Or SDL would turn Ctrl+C into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    static std::once_flag first_use;
    std::call_once(first_use, keep_driver_loaded);
    offscreen = std::make_unique<Offscreen>();
}

Screenshot_Canvas::~Screenshot_Canvas() = default;

Canvas& Screenshot_Canvas::canvas()
{
    return offscreen->canvas;
}

void Screenshot_Canvas::set_watched(bool is_watched)
{
    offscreen->canvas.set_watched(is_watched);
}

void Screenshot_Canvas::wait_for_rasteriser()
{
    // The colour is thrown away: reading a pixel back is what forces the drawing to be done.
    color_at(0, 0);
}

Color Screenshot_Canvas::color_at(int x, int y)
{
    // The surface is just the one pixel, so it is found in row 0 whatever x and y are.
    const Sdl_Ptr<SDL_Surface> pixel = offscreen->read({x, y, 1, 1});
    Color color;
    SDL_GetRGB(*row_of(*pixel, 0), pixel->format, &color.red, &color.green, &color.blue);
    return color;
}

void Screenshot_Canvas::save_png(const std::string& path)
{
    // The temporary surface lives until the end of the whole condition, so the bare pointer is
    // valid during the save.
    if (IMG_SavePNG(offscreen->read({0, 0, width, height}).get(), path.c_str()) != 0) {
        throw_sdl_error("cannot write " + path);
    }
}

void Screenshot_Canvas::reset_device()
{
    offscreen->canvas.lose_all_textures();
}

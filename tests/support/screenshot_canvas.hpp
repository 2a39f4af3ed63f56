#pragma once

#include "platform/canvas.hpp"

#include <memory>
#include <string>

/// The real renderer at 750 x 1334, with no display. It must outlive the surfaces that were painted with it.
class Screenshot_Canvas {
public:
    enum class Renderer { Best, Software };

    explicit Screenshot_Canvas(Renderer renderer = Renderer::Best);
    ~Screenshot_Canvas();

    Canvas& canvas();

    /// From the next `begin_frame` on. A frame that is not watched paints on surfaces only, and is cheap.
    void set_watched(bool is_watched);

    /// Returns once all that was drawn is in the pixels, so that a rendered frame can be timed.
    void wait_for_rasteriser();

    /// Both read the last frame that was watched.
    Color color_at(int x, int y);
    void save_png(const std::string& path);

    /// Does to the canvas what a reset of the graphics device would.
    void reset_device();

private:
    struct Offscreen;
    std::unique_ptr<Offscreen> offscreen;
};

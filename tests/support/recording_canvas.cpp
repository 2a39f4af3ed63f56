/*
 * Records what a frame draws, so that a test can ask for texts and sprites without looking at
 * pixels. Drawing calls first note their text or sprite, if they have one, and then go on to the
 * painter when there is one. begin_frame empties both lists, so between frames they still hold the
 * latest frame. Without a painter, surfaces get just enough treatment for the callers' logic to
 * run.
 */
#include "support/recording_canvas.hpp"

#include <algorithm>

// The pointer leads into the texts vector, so it holds only until the next draw_text or
// begin_frame.
const Recording_Canvas::Drawn_Text* Recording_Canvas::find_text(std::string_view part) const
{
    const auto found = std::ranges::find_if(texts, [part](const Drawn_Text& drawn) {
        return drawn.style.alpha > 0 && drawn.text.find(part) != std::string::npos;
    });
    return found == texts.end() ? nullptr : &*found;
}

// Sprites are told apart by address. A tiled drawing counts once, however many tiles it covers,
// and a drawing with no alpha does not count.
int Recording_Canvas::count(const Sprite& sprite) const
{
    return static_cast<int>(std::ranges::count_if(sprites, [&sprite](const Drawn_Sprite& drawn) {
        return drawn.sprite == &sprite && drawn.style.alpha > 0;
    }));
}

void Recording_Canvas::begin_frame(Color background)
{
    texts.clear();
    sprites.clear();
    pass_on(&Canvas::begin_frame, background);
}

void Recording_Canvas::show_area(const Rect& area)
{
    pass_on(&Canvas::show_area, area);
}

// Without a painter nobody is watching.
bool Recording_Canvas::is_watched() const
{
    return painter != nullptr && painter->is_watched();
}

void Recording_Canvas::draw_sprite(const Sprite& sprite, Point at, const Sprite_Style& style)
{
    sprites.push_back({&sprite, at, style});
    pass_on(&Canvas::draw_sprite, sprite, at, style);
}

void Recording_Canvas::draw_tiled(const Sprite& sprite, Point corner, const Sprite_Style& style)
{
    sprites.push_back({&sprite, corner, style});
    pass_on(&Canvas::draw_tiled, sprite, corner, style);
}

void Recording_Canvas::draw_text(std::string_view text, Point at, const Text_Style& style)
{
    // The text is copied, because the view's characters may be gone by the time a test looks.
    texts.push_back({std::string(text), at, style});
    pass_on(&Canvas::draw_text, text, at, style);
}

void Recording_Canvas::fill_rectangle(const Rect& area, const Paint& paint)
{
    pass_on(&Canvas::fill_rectangle, area, paint);
}

void Recording_Canvas::fill_circle(Point center, double radius, const Paint& paint)
{
    pass_on(&Canvas::fill_circle, center, radius, paint);
}

void Recording_Canvas::draw_ring(Point center, double radius, const Paint& paint, double width)
{
    pass_on(&Canvas::draw_ring, center, radius, paint, width);
}

void Recording_Canvas::draw_line_strip(std::span<const Point> points, const Paint& paint, double width)
{
    pass_on(&Canvas::draw_line_strip, points, paint, width);
}

bool Recording_Canvas::is_lost(const Surface& surface) const
{
    // With no painter, a surface counts as lost until clear_surface has given it pixels.
    return painter != nullptr ? painter->is_lost(surface) : surface.pixels == nullptr;
}

void Recording_Canvas::clear_surface(Surface& surface, const Paint& paint)
{
    if (painter != nullptr) {
        painter->clear_surface(surface, paint);
    } else if (surface.pixels == nullptr) {
        // The empty pixels only mark the surface as present, so that is_lost turns false and a
        // caller need not repaint it every frame.
        surface.pixels = std::make_unique<Surface::Pixels>();
    }
}

void Recording_Canvas::paint_on(Surface& surface, const std::function<void()>& drawing)
{
    if (painter != nullptr) {
        painter->paint_on(surface, drawing);
    } else {
        // The drawing runs even though there is nothing to paint on, so that its effects, and
        // whatever it draws on this canvas, are not missed.
        drawing();
    }
}

void Recording_Canvas::draw_surface(const Surface& surface, Point corner, double alpha, Scale scale)
{
    pass_on(&Canvas::draw_surface, surface, corner, alpha, scale);
}

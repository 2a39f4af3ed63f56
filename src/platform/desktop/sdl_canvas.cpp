/*
 * Paints frames by turning drawing coordinates into pixels and passing shapes to the painter.
 * `begin_frame` closes the frame before, decides whether this one is painted, fits the picture to
 * the window and paints the bars. The drawing methods then read `target`, which holds the origin,
 * scale and size of the screen or of a surface, and skip what cannot be seen. `finish_frame` sends
 * off the remainder.
 */
#include "platform/desktop/sdl_canvas.hpp"

#include "platform/desktop/shapes.hpp"
#include "platform/letterbox.hpp"

#include <algorithm>
#include <cmath>

Rect Sdl_Canvas::Target::to_pixels(const Rect& area) const
{
    const Point first = to_pixels(Point{area.left, area.top});
    const Point second = to_pixels(Point{area.right, area.bottom});
    return {first.x, first.y, second.x, second.y};
}

// Each side is tested on its own, and different points may pass different tests. Points at x -50
// and 900 thus reach a target 800 wide, though both lie outside it. No points at all reach
// nothing.
bool Sdl_Canvas::Target::is_reached_by(std::span<const Point> points, double margin) const
{
    const auto any = [points](auto holds) { return std::ranges::any_of(points, holds); };
    return any([&](Point p) { return p.x > -margin; }) && any([&](Point p) { return p.y > -margin; }) &&
           any([&](Point p) { return p.x < pixels.width + margin; }) &&
           any([&](Point p) { return p.y < pixels.height + margin; });
}

Sdl_Canvas::Sdl_Canvas(SDL_Renderer& renderer, Size gui_size, const Asset_Folder& assets,
                       Slow_Sprites slow_sprites)
    : renderer(renderer), gui_size(gui_size), slow_sprites(slow_sprites), painter(renderer), sprites(assets),
      glyphs(painter, assets.font_path())
{
    // Sets the pixel density before the first frame, so that a surface painted earlier already
    // gets the right size.
    fit_to_window();
}

// The answer is final only after the last drawing call, since `use_sprite` can still turn
// `picture_is_whole` false during the frame.
bool Sdl_Canvas::finish_frame()
{
    painter.flush();
    SDL_RenderFlush(&renderer);
    return picture_is_whole;
}

void Sdl_Canvas::lose_all_textures()
{
    glyphs.reset();
    sprites.clear();
    // This frees no surface: a new generation makes `is_lost` true, and `paint_on` then replaces
    // the texture.
    lose_surfaces();
}

void Sdl_Canvas::begin_frame(Color background)
{
    finish_frame();
    // While a sprite is on its way, the picture would only be dropped again.
    target.is_painted = picture_is_whole = watch_next_frame && !sprites.is_loading();
    if (!target.is_painted) {
        return;
    }
    sprites.begin_picture();

    const Rect picture = fit_to_window();
    // The last frame left the viewport on the picture, but the bars are placed from the window's
    // corner.
    SDL_RenderSetViewport(&renderer, nullptr);
    painter.clear({.color = background});
    paint_bars_around(picture);
    const SDL_Rect viewport{static_cast<int>(picture.left), static_cast<int>(picture.top),
                            static_cast<int>(picture.width()), static_cast<int>(picture.height())};
    // From here on pixel 0, 0 is the picture's top left corner, and drawing is clipped to the
    // picture.
    SDL_RenderSetViewport(&renderer, &viewport);
    show_area({0, 0, gui_size.width, gui_size.height});
}

void Sdl_Canvas::show_area(const Rect& area)
{
    // On a target 800 wide, an area from 100 to 300 gets scale 4, so x 150 lands on pixel 200. The
    // area must have a width and a height, as both are divisors.
    target.origin = {area.left, area.top};
    target.scale = {target.pixels.width / area.width(), target.pixels.height / area.height()};
}

void Sdl_Canvas::draw_text(std::string_view text, Point at, const Text_Style& style)
{
    if (!target.shows(style.alpha)) {
        return;
    }
    const Text_Layout layout = lay_out_text(text, style, glyphs.typeface());
    const Scale em{layout.em * target.scale.x, layout.em * target.scale.y};
    // Written this way round, the test also stops a NaN size.
    if (!(em.y > 0)) {
        return;
    }
    const int size = glyphs.size_for(em.y);
    for (const auto& [character, offset] : layout.glyphs) {
        Point pen = target.to_pixels(at + offset);
        // A baseline between two rows of pixels would blur every level stroke.
        pen.y = std::round(pen.y);
        // Only the pen is tested, so the margin of two ems stands in for the reach of the glyph
        // around it.
        if (target.is_reached_by({&pen, 1}, 2 * em.y)) {
            const auto [box, source] = glyphs.glyph(character, size);
            painter.use(&glyphs.texture(), {style.color, style.alpha});
            // The box is in ems from the pen: 0.1 to 0.6 at 20 pixels an em spans pixels 2 to 12.
            // The text keeps its exact size whichever size the cache chose.
            painter.add_quad(corners_of({pen.x + box.left * em.x, pen.y + box.top * em.y,
                                         pen.x + box.right * em.x, pen.y + box.bottom * em.y}),
                             source);
        }
    }
}

void Sdl_Canvas::fill_rectangle(const Rect& area, const Paint& paint)
{
    const Rect pixels = target.to_pixels(area);
    if (target.shows(paint.alpha) && target.is_reached_by(corners_of(pixels))) {
        painter.use(nullptr, paint);
        add_rectangle(painter, pixels);
    }
}

void Sdl_Canvas::fill_circle(Point center, double radius, const Paint& paint)
{
    const Point middle = target.to_pixels(center);
    // The vertical scale alone sizes the radius, so a circle stays round even where the area shown
    // is stretched.
    const double reach = radius * target.scale.y;
    if (target.shows(paint.alpha) && reach > 0 && target.is_reached_by({&middle, 1}, reach + 1)) {
        painter.use(nullptr, paint);
        add_disc(painter, middle, reach);
    }
}

void Sdl_Canvas::draw_ring(Point center, double radius, const Paint& paint, double width)
{
    const Point middle = target.to_pixels(center);
    const double reach = radius * target.scale.y;
    const double stroke = width * target.scale.y;
    // The stroke lies half outside the circle and has a soft edge: with radius 10 and stroke 3 it
    // ends at 12, within the margin of 14.
    if (target.shows(paint.alpha) && reach > 0 && target.is_reached_by({&middle, 1}, reach + stroke + 1)) {
        painter.use(nullptr, paint);
        add_ring(painter, middle, reach, stroke);
    }
}

void Sdl_Canvas::draw_line_strip(std::span<const Point> points, const Paint& paint, double width)
{
    if (!target.shows(paint.alpha)) {
        return;
    }
    std::vector<Point> pixels(points.size());
    std::ranges::transform(points, pixels.begin(), [this](Point point) { return target.to_pixels(point); });
    const double stroke = width * target.scale.y;
    if (target.is_reached_by(pixels, stroke + 1)) {
        painter.use(nullptr, paint);
        add_line_strip(painter, pixels, stroke);
    }
}

Rect Sdl_Canvas::fit_to_window()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    window_pixels = {static_cast<double>(width), static_cast<double>(height)};
    const Rect picture = letterbox(gui_size, window_pixels);
    target.pixels = {picture.width(), picture.height()};

    // Surfaces are painted anew for another size of window, to stay as sharp as the rest.
    const double density = picture.height() / gui_size.height;
    // An unchanged window gives the very same quotient, so an exact comparison keeps surfaces from
    // one frame to the next.
    if (density != pixel_density) {
        pixel_density = density;
        lose_surfaces();
    }
    return picture;
}

void Sdl_Canvas::paint_bars_around(const Rect& picture)
{
    const auto [width, height] = window_pixels;
    painter.use(nullptr, {.color = colors::black});
    // A bar whose two sides coincide stays empty, because `add_rectangle` widens only areas whose
    // sides differ.
    add_rectangle(painter, {0, 0, picture.left, height});
    add_rectangle(painter, {picture.right, 0, width, height});
    add_rectangle(painter, {0, 0, width, picture.top});
    add_rectangle(painter, {0, picture.bottom, width, height});
    // The bars must go out before `begin_frame` narrows the viewport to the picture.
    painter.flush();
}

#include "platform/desktop/sdl_canvas.hpp"

#include <cmath>

namespace {

constexpr Rect whole_frame{0, 0, 1, 1};

/// Where a frame lands, in pixels: its top left corner and its two edges from there.
struct Placement {
    Point corner;
    Point across;
    Point down;

    /// `part` is in shares of the frame.
    Corners quad_of(const Rect& part) const
    {
        Corners quad = corners_of(part);
        for (Point& point : quad) {
            point = corner + across * point.x + down * point.y;
        }
        return quad;
    }
};

int wrapped_frame(const Sprite& sprite, int frame)
{
    return (frame % sprite.frames + sprite.frames) % sprite.frames;
}

/// The start of the tile that covers pixel 0.
double first_tile(double any_tile, double length)
{
    return any_tile - std::ceil(any_tile / length) * length;
}

} // namespace

void Sdl_Canvas::draw_sprite(const Sprite& sprite, Point at, const Sprite_Style& style)
{
    if (!target.shows(style.alpha)) {
        return;
    }
    const Point turn = style.angle == 0 ? Point{1, 0} : moved({}, style.angle, 1);
    const Point right = Point{turn.x * target.scale.x, turn.y * target.scale.y} * style.scale.x;
    const Point down = Point{-turn.y * target.scale.x, turn.x * target.scale.y} * style.scale.y;
    const Placement place{target.to_pixels(at) - right * sprite.origin.x - down * sprite.origin.y,
                          right * sprite.width, down * sprite.height};
    if (!target.is_reached_by(place.quad_of(whole_frame))) {
        return;
    }

    const Size pixels{std::abs(sprite.width * style.scale.x * target.scale.x),
                      std::abs(sprite.height * style.scale.y * target.scale.y)};
    const Sheet_Level* const level = use_sprite(sprite, Edges::Clamp, pixels, style);
    if (level == nullptr) {
        return;
    }
    const int frame = wrapped_frame(sprite, style.frame);
    const Frame_Ink& ink = level->ink_of(frame);
    // Rounding would open cracks between patches that are turned, or copied by whole pixels.
    const bool in_patches = style.angle == 0 && !painter.is_plain();
    for (const Rect& part : in_patches ? std::span(ink.patches) : std::span(&ink.bounds, 1)) {
        painter.add_quad(place.quad_of(part), level->source_of(frame, part));
    }
}

void Sdl_Canvas::draw_tiled(const Sprite& sprite, Point corner, const Sprite_Style& style)
{
    const Size tile{std::abs(sprite.width * style.scale.x * target.scale.x),
                    std::abs(sprite.height * style.scale.y * target.scale.y)};
    if (!target.shows(style.alpha) || !(tile.width >= 1 && tile.height >= 1)) {
        return;
    }
    const Sheet_Level* const level = use_sprite(sprite, Edges::Wrap, tile, style);
    if (level == nullptr) {
        return;
    }
    const double left = style.scale.x < 0 ? 1 : 0;
    const double top = style.scale.y < 0 ? 1 : 0;
    const Rect source = level->source_of(wrapped_frame(sprite, style.frame), {left, top, 1 - left, 1 - top});

    // Neighbours share the very same edge, so that no pixel is missed or painted twice.
    const auto edge = [this](double pixel) { return painter.is_plain() ? std::round(pixel) : pixel; };
    const Point start = target.to_pixels(corner);
    for (double y = first_tile(start.y, tile.height); y < target.pixels.height; y += tile.height) {
        for (double x = first_tile(start.x, tile.width); x < target.pixels.width; x += tile.width) {
            painter.add_quad(corners_of({edge(x), edge(y), edge(x + tile.width), edge(y + tile.height)}),
                             source);
        }
    }
}

Sheet_Level* Sdl_Canvas::use_sprite(const Sprite& sprite, Edges edges, Size pixels, const Sprite_Style& style)
{
    // A surface keeps its picture, so what is left out of it would stay missing.
    const bool must_wait = slow_sprites == Slow_Sprites::Wait || target.texture != nullptr;
    Sheet_Level* const level = must_wait ? &sprites.get(sprite, edges).level_for(pixels)
                                         : sprites.level_if_ready(sprite, edges, pixels, painter);
    if (!must_wait && (level == nullptr || !picture_is_whole)) {
        // The rest of a dropped picture is only asked for, so that it all loads at once.
        picture_is_whole = false;
        return nullptr;
    }
    painter.use(&level->texture(painter), {style.color, style.alpha, style.blend});
    return level;
}

#pragma once

#include "platform/canvas.hpp"
#include "platform/desktop/asset_folder.hpp"
#include "platform/desktop/glyph_cache.hpp"
#include "platform/desktop/painter.hpp"
#include "platform/desktop/sprite_cache.hpp"

/// What a frame does about a sprite that is slow to load.
enum class Slow_Sprites {
    Wait,
    Drop_Picture, ///< The game steps on, and the picture before stays on the screen.
};

/// The canvas that paints. It works in the real pixels of the renderer, letterboxed.
class Sdl_Canvas final : public Canvas {
public:
    Sdl_Canvas(SDL_Renderer& renderer, Size gui_size, const Asset_Folder& assets, Slow_Sprites slow_sprites);

    /// From the next frame on. One that is not watched paints on surfaces only.
    void set_watched(bool is_watched) { watch_next_frame = is_watched; }

    /// Sends off what is left of the frame, and tells whether it made a whole picture.
    bool finish_frame();

    void lose_surfaces() { ++surface_generation; }
    void lose_all_textures();

    void begin_frame(Color background) override;
    void show_area(const Rect& area) override;
    bool is_watched() const override { return target.is_painted; }

    void draw_sprite(const Sprite& sprite, Point at, const Sprite_Style& style) override;
    void draw_tiled(const Sprite& sprite, Point corner, const Sprite_Style& style) override;
    void draw_text(std::string_view text, Point at, const Text_Style& style) override;
    void fill_rectangle(const Rect& area, const Paint& paint) override;
    void fill_circle(Point center, double radius, const Paint& paint) override;
    void draw_ring(Point center, double radius, const Paint& paint, double width) override;
    void draw_line_strip(std::span<const Point> points, const Paint& paint, double width) override;

    bool is_lost(const Surface& surface) const override;
    void clear_surface(Surface& surface, const Paint& paint) override;
    void paint_on(Surface& surface, const std::function<void()>& drawing) override;
    void draw_surface(const Surface& surface, Point corner, double alpha, Scale scale) override;

private:
    /// The screen or a surface, and how drawing coordinates fall on it.
    struct Target {
        SDL_Texture* texture = nullptr; ///< Null for the screen.
        bool is_painted = false;
        Size pixels;
        Point origin;
        Scale scale;

        Point to_pixels(Point p) const { return {(p.x - origin.x) * scale.x, (p.y - origin.y) * scale.y}; }
        Rect to_pixels(const Rect& area) const;
        bool shows(double alpha) const { return is_painted && alpha > 0; }

        /// Whether anything within `margin` pixels of the box around these pixel positions lies on it.
        bool is_reached_by(std::span<const Point> points, double margin = 0) const;
    };

    Rect fit_to_window();
    void paint_bars_around(const Rect& picture);
    void switch_to(const Target& next);
    Sheet_Level* use_sprite(const Sprite& sprite, Edges edges, Size pixels, const Sprite_Style& style);

    SDL_Renderer& renderer;
    Size gui_size;
    Slow_Sprites slow_sprites;
    Painter painter;
    Sprite_Cache sprites;
    Glyph_Cache glyphs;
    Target target;
    Size window_pixels;
    double pixel_density = 1; ///< Pixels to a unit of the GUI, and of a surface.
    int surface_generation = 0;
    bool watch_next_frame = true;
    bool picture_is_whole = false;
};

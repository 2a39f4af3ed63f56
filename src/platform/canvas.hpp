#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"
#include "platform/sprite.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

enum class Blend {
    Normal,
    Cut_Out, ///< On a surface: takes away what is there, as far as the shape is opaque.
};

/// How a shape is painted. Here and below, an alpha above 1 is opaque and one of 0 or less shows nothing.
struct Paint {
    Color color = colors::white;
    double alpha = 1;
    Blend blend = Blend::Normal;
};

struct Sprite_Style {
    int frame = 0; ///< Wraps around the sprite's frame count.
    Scale scale;
    double angle = 0;
    Color color = colors::white; ///< Multiplied into the picture.
    double alpha = 1;
    Blend blend = Blend::Normal;
};

/// The game's one typeface at a size, in pixels to the em.
struct Font {
    double size = 0;
};

enum class Align { Left, Center, Right };
enum class Vertical_Align { Top, Middle, Bottom };

/// Lengths are taken before `scale`, except `fit_width`. In a text, "#" breaks the line.
struct Text_Style {
    Font font;
    Color color = colors::white;
    double alpha = 1;
    double scale = 1;
    Align align = Align::Left;
    Vertical_Align vertical_align = Vertical_Align::Top;
    double wrap_width = 0;   ///< 0: lines are not wrapped.
    double line_spacing = 0; ///< 0: the font's own.
    double fit_width = 0;    ///< A text that would come out wider is shrunk to this. 0: never.
};

/// An off-screen picture. It starts out lost, and the device may lose it again at any time.
struct Surface {
    /// What a canvas keeps for the surface.
    struct Pixels {
        virtual ~Pixels() = default;
    };

    Size size;
    std::unique_ptr<Pixels> pixels;
};

/// What draw events draw on. Every call carries its whole style.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Starts a picture filled with `background`.
    virtual void begin_frame(Color background) = 0;

    /// From here on, `area` of the drawing coordinates fills the screen.
    virtual void show_area(const Rect& area) = 0;

    /// False when nobody will see this frame, so that drawing which moves no state can be left out.
    virtual bool is_watched() const = 0;

    virtual void draw_sprite(const Sprite& sprite, Point at, const Sprite_Style& style = {}) = 0;

    /// Repeats the sprite over the whole shown area with no seams, one tile's corner at `corner`. Not turned.
    virtual void draw_tiled(const Sprite& sprite, Point corner, const Sprite_Style& style) = 0;

    virtual void draw_text(std::string_view text, Point at, const Text_Style& style) = 0;

    virtual void fill_rectangle(const Rect& area, const Paint& paint) = 0;
    virtual void fill_circle(Point center, double radius, const Paint& paint) = 0;
    virtual void draw_ring(Point center, double radius, const Paint& paint, double width = 1) = 0;
    virtual void draw_line_strip(std::span<const Point> points, const Paint& paint, double width = 1) = 0;

    void draw_line(Point from, Point to, const Paint& paint, double width = 1);
    void outline_rectangle(const Rect& area, const Paint& paint, double width = 1);

    /// Fills `area` from the left to `share` (held within 0..1) of its width, over a backing.
    void draw_health_bar(const Rect& area, double share, const Paint& bar, const Paint& backing);

    /// Whether the surface holds no picture and must be painted from scratch.
    virtual bool is_lost(const Surface& surface) const = 0;

    /// Makes the whole surface `paint`, bringing it back if it was lost.
    virtual void clear_surface(Surface& surface, const Paint& paint = {.alpha = 0}) = 0;

    /// Runs `drawing` with every call going to the surface, whose top left corner is (0, 0).
    virtual void paint_on(Surface& surface, const std::function<void()>& drawing) = 0;

    virtual void draw_surface(const Surface& surface, Point corner, double alpha, Scale scale = {}) = 0;
};

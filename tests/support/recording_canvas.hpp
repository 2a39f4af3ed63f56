#pragma once

#include "platform/canvas.hpp"

#include <string>
#include <vector>

/// Remembers the texts and sprites of the latest frame. It paints nothing itself, but passes every call on to
/// a real canvas if it is given one.
class Recording_Canvas : public Canvas {
public:
    struct Drawn_Text {
        std::string text;
        Point at;
        Text_Style style;
    };
    struct Drawn_Sprite {
        const Sprite* sprite;
        Point at;
        Sprite_Style style;
    };

    std::vector<Drawn_Text> texts;
    std::vector<Drawn_Sprite> sprites;
    Canvas* painter = nullptr;

    /// The first text that can be seen and contains `part`, or null.
    const Drawn_Text* find_text(std::string_view part) const;
    int count(const Sprite& sprite) const;

    void begin_frame(Color background) override;
    void show_area(const Rect& area) override;
    bool is_watched() const override;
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
    template <typename Call, typename... Arguments>
    void pass_on(Call call, Arguments&&... arguments)
    {
        if (painter != nullptr) {
            (painter->*call)(std::forward<Arguments>(arguments)...);
        }
    }
};

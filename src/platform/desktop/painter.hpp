#pragma once

#include "platform/canvas.hpp"
#include "platform/desktop/image.hpp"
#include "platform/desktop/sdl.hpp"

#include <array>
#include <vector>

/// Corners in the order top left, top right, bottom right, bottom left.
using Corners = std::array<Point, 4>;

constexpr Corners corners_of(const Rect& r)
{
    return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

/// Gathers triangles, given in the target's pixels, and hands the renderer each run of one texture at once.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    /// SDL's software renderer has only the standard blend modes. There, textures hold plain colour, and a
    /// cut-out takes away its whole shape with a hard edge.
    bool is_plain() const { return plain; }

    Sdl_Ptr<SDL_Texture> make_texture(int width, int height, SDL_TextureAccess access);
    void upload(SDL_Texture& texture, int left, int top, Image image) const;

    /// What the next triangles are painted with. Without a texture they are one colour.
    void use(SDL_Texture* texture, const Paint& paint);

    /// Gives the index of the new vertex. The paint covers it to the share `coverage`.
    int add_vertex(Point at, double coverage = 1);
    void add_triangle(int a, int b, int c);

    /// `source` is a part of the texture, whose sides are 1 long.
    void add_quad(const Corners& quad, const Rect& source = {});

    /// Must come before the target changes, and before a texture in use is changed or destroyed.
    void flush();

    /// Fills the whole target.
    void clear(const Paint& paint);

private:
    SDL_Color vertex_color(const Paint& paint, double coverage) const;
    SDL_BlendMode blend_mode() const;

    SDL_Renderer& renderer;
    bool plain;
    SDL_Texture* current_texture = nullptr;
    Paint current_paint;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

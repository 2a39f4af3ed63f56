/*
 * Gathers triangles in one vertex list and one index list, and sends them to SDL when the texture
 * or the blend changes, or when `flush` is called. `use` sets the paint, the `add_` methods append
 * vertices coloured from it, and `flush` draws the lot and empties both lists. The constructor
 * finds out whether the renderer takes custom blend modes. Where it does, colours are multiplied
 * by their alpha beforehand, and otherwise `plain` switches texels, vertex colours and blend modes
 * together to unmultiplied colour.
 */
#include "platform/desktop/painter.hpp"

#include <algorithm>
#include <cmath>

namespace {

/// Keeps what the source does not cover, and adds the source times `source_factor`.
SDL_BlendMode covering_blend(SDL_BlendFactor source_factor)
{
    return SDL_ComposeCustomBlendMode(source_factor, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, source_factor,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_FPoint to_sdl(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

// SDL reports nonzero for a blend mode the renderer cannot do, so this one call settles `plain`.
Painter::Painter(SDL_Renderer& renderer)
    : renderer(renderer),
      plain(SDL_SetRenderDrawBlendMode(&renderer, covering_blend(SDL_BLENDFACTOR_ONE)) != 0)
{
}

Sdl_Ptr<SDL_Texture> Painter::make_texture(int width, int height, SDL_TextureAccess access)
{
    Sdl_Ptr<SDL_Texture> texture =
        own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height),
            "cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), plain ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

void Painter::upload(SDL_Texture& texture, int left, int top, Image image) const
{
    if (plain) {
        std::ranges::transform(image.texels, image.texels.begin(), with_plain_color);
    }
    const SDL_Rect area{left, top, image.width, image.height};
    // SDL wants the length of a row in bytes, so the rows of `texels` must follow each other
    // without gaps.
    SDL_UpdateTexture(&texture, &area, image.texels.data(), image.width * int{sizeof(Texel)});
}

void Painter::use(SDL_Texture* texture, const Paint& paint)
{
    // A new colour or alpha needs no flush, since each vertex carries its own. The flush comes
    // before the assignments because it still draws with the old texture and blend.
    if (texture != current_texture || paint.blend != current_paint.blend) {
        flush();
    }
    current_texture = texture;
    current_paint = paint;
}

int Painter::add_vertex(Point at, double coverage)
{
    // The index counts from the last flush, so it no longer holds once `use` has changed texture
    // or blend.
    vertices.push_back({to_sdl(at), vertex_color(current_paint, coverage), {}});
    return static_cast<int>(vertices.size()) - 1;
}

void Painter::add_triangle(int a, int b, int c)
{
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Painter::add_quad(const Corners& quad, const Rect& source)
{
    // With 4 vertices already waiting, the corners become 4 to 7 and the triangles 4, 5, 6 and 4,
    // 6, 7.
    const int first = static_cast<int>(vertices.size());
    const SDL_Color color = vertex_color(current_paint, 1);
    const Corners source_corners = corners_of(source);
    for (std::size_t k = 0; k < quad.size(); ++k) {
        vertices.push_back({to_sdl(quad[k]), color, to_sdl(source_corners[k])});
    }
    add_triangle(first, first + 1, first + 2);
    add_triangle(first, first + 2, first + 3);
}

void Painter::flush()
{
    if (!indices.empty()) {
        // SDL takes the blend mode of geometry from its texture, or from the renderer when there
        // is none.
        if (current_texture != nullptr) {
            SDL_SetTextureBlendMode(current_texture, blend_mode());
        } else {
            SDL_SetRenderDrawBlendMode(&renderer, blend_mode());
        }
        // The software renderer blends two triangles that make a rectangle whatever the mode, so it is given
        // those of a cut-out singly.
        const std::size_t at_once = plain && current_paint.blend == Blend::Cut_Out ? 3 : indices.size();
        for (std::size_t first = 0; first < indices.size(); first += at_once) {
            SDL_RenderGeometry(&renderer, current_texture, vertices.data(), static_cast<int>(vertices.size()),
                               &indices[first], static_cast<int>(at_once));
        }
    }
    vertices.clear();
    indices.clear();
}

void Painter::clear(const Paint& paint)
{
    // Waiting triangles belong under the fill, and would otherwise be drawn over it later.
    flush();
    const SDL_Color color = vertex_color(paint, 1);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&renderer);
}

SDL_Color Painter::vertex_color(const Paint& paint, double coverage) const
{
    if (plain && paint.blend == Blend::Cut_Out) {
        return {0, 0, 0, 0};
    }
    // The comparison also turns a NaN alpha into 0. Red 200 at alpha 0.5 and full coverage gives
    // red 100 and alpha 128, or in plain mode red 200 and alpha 128.
    const double alpha = paint.alpha > 0 ? std::min(paint.alpha, 1.0) * coverage : 0;
    const double shade = plain ? 1 : alpha;
    const auto to_byte = [](double value) { return static_cast<Uint8>(std::lround(value)); };
    return {to_byte(paint.color.red * shade), to_byte(paint.color.green * shade),
            to_byte(paint.color.blue * shade), to_byte(255 * alpha)};
}

SDL_BlendMode Painter::blend_mode() const
{
    const bool cuts = current_paint.blend == Blend::Cut_Out;
    if (plain) {
        return cuts ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    }
    // With a factor of zero the source adds nothing and its alpha only fades what is there: alpha
    // 128 leaves about half.
    return covering_blend(cuts ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE);
}

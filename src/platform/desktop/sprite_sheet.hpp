#pragma once

#include "platform/desktop/painter.hpp"
#include "platform/sprite.hpp"

#include <cstddef>
#include <string>
#include <vector>

/// What filtering finds beyond a frame's edge: the edge again, or for a tile the opposite one.
enum class Edges { Clamp, Wrap };

/// The parts of a frame that are not clear, as shares of its width and height. A rasteriser pays as much for
/// a clear pixel as for any other, and most of a land picture or an explosion is clear.
struct Frame_Ink {
    std::vector<Rect> patches;
    Rect bounds;
};

/// All frames of a sprite at one resolution, each inside a border that keeps its neighbours out of the
/// filter.
class Sheet_Level {
public:
    Sheet_Level(const SDL_Surface& picture, const Sprite& sprite, Edges edges);

    Sheet_Level halved(Edges edges) const;

    /// Cuts away the clear margins of the frames. After that the level can be neither halved nor tiled.
    void pack();

    /// In texels. Halving can leave a part of one.
    Size frame_size() const { return exact_frame_size; }
    std::size_t bytes() const;

    const Frame_Ink& ink_of(int frame) const { return ink[static_cast<std::size_t>(frame)]; }

    /// Where a part of a frame, given in shares of it, lies in the texture.
    Rect source_of(int frame, const Rect& part) const;

    bool is_uploaded() const { return uploaded != nullptr; }

    /// The first call moves the texels to the device.
    SDL_Texture& texture(Painter& painter);

private:
    Sheet_Level(Size frame_size, int frames, int columns);

    SDL_Point corner_of(int frame) const { return corners[static_cast<std::size_t>(frame)]; }
    SDL_Rect texels_needed_for(int frame) const;
    void finish_frame(int frame, Edges edges);
    void fill_border(SDL_Point corner, Edges edges);
    Frame_Ink find_ink(SDL_Point corner) const;

    Size exact_frame_size;
    int width; ///< Of a frame, in whole texels.
    int height;
    int frames;
    int columns;
    Image image;
    Size texture_size;
    std::vector<SDL_Point> corners; ///< Of the whole frames, even where a margin is cut away.
    std::vector<Frame_Ink> ink;
    Sdl_Ptr<SDL_Texture> uploaded;
};

/// A sprite's picture at its full resolution and at every half of that, so that it does not shimmer when it
/// is drawn small. Loading one needs no renderer, and may be done on any thread.
class Sprite_Sheet {
public:
    Sprite_Sheet(const std::string& path, const Sprite& sprite, Edges edges);

    /// The level to draw a frame from when it covers `pixels`.
    Sheet_Level& level_for(Size pixels);

    std::size_t bytes() const;

private:
    std::vector<Sheet_Level> levels;
};

/*
 * Turns a sprite's picture into a chain of ever smaller levels, each a grid of bordered frames
 * with a record of where their ink lies. The first level premultiplies the picture's texels, and
 * each further one averages the level before it. A frame's border must be filled before its ink is
 * searched or the frame is halved, since both read past its edge. Packing waits until the chain is
 * complete, because it drops texels and moves frames. Uploading comes last, as it gives the texels
 * away.
 */
#include "platform/desktop/sprite_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Linear filtering begins to skip texels at two to the pixel.
constexpr double most_texels_to_a_pixel = 1.8;
constexpr double smallest_frame = 4;

/// Patches are this high, and a clear gap narrower than this is not worth splitting one for.
constexpr int patch_grain = 32;

/// The stretches of a row that are not clear, each widened by the texel into which the filter spreads it.
std::vector<std::pair<int, int>> inked_runs(const std::vector<Texel>& row)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < std::ssize(row); ++x) {
        if (row[static_cast<std::size_t>(x)] == 0) {
            continue;
        }
        // Runs end one past their last texel. Ink at 10 gives 9 to 12; ink at 40 is only 28
        // further on and stretches that to 42, while ink at 50 instead would start a run of its
        // own.
        if (runs.empty() || x - runs.back().second > patch_grain) {
            runs.emplace_back(x - 1, 0);
        }
        runs.back().second = x + 2;
    }
    return runs;
}

// Patches must arrive from top to bottom, because the bounds keep their first top and take over
// each new bottom. Only the patch added last can grow, so a band with two runs starts new patches.
void add_patch(Frame_Ink& ink, const Rect& patch)
{
    if (ink.patches.empty()) {
        ink = {{patch}, patch};
        return;
    }
    ink.bounds = {std::min(ink.bounds.left, patch.left), ink.bounds.top,
                  std::max(ink.bounds.right, patch.right), patch.bottom};
    Rect& last = ink.patches.back();
    // Comparing doubles exactly works here: equal texel positions go through the same division,
    // and one band's bottom is the next one's top.
    if (last.left == patch.left && last.right == patch.right && last.bottom == patch.top) {
        last.bottom = patch.bottom;
    } else {
        ink.patches.push_back(patch);
    }
}

int rows_for(int frames, int columns)
{
    // Rounds up, so that a last row only partly filled counts: 10 frames in 4 columns take 3 rows.
    return (frames + columns - 1) / columns;
}

Size frame_size_in(const SDL_Surface& picture, const Sprite& sprite)
{
    const int width = picture.w / sprite.columns;
    const int height = picture.h / rows_for(sprite.frames, sprite.columns);
    // The divisions give 0 when the picture has fewer texels than the grid has columns or rows.
    if (width == 0 || height == 0) {
        throw std::runtime_error("the picture of " + std::string(sprite.name) + " is too small");
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

// Lays out the grid without filling it. Whole sizes are rounded up from the exact one, and two
// texels are added for the border: a frame 12.5 wide takes 13 texels in a cell of 15, and frame 1
// starts at 16. The initialisers build on one another, so the members must stay declared in this
// order.
Sheet_Level::Sheet_Level(Size frame_size, int frames, int columns)
    : exact_frame_size(frame_size), width(static_cast<int>(std::ceil(frame_size.width))),
      height(static_cast<int>(std::ceil(frame_size.height))), frames(frames), columns(columns),
      image((width + 2) * columns, (height + 2) * rows_for(frames, columns)),
      texture_size{static_cast<double>(image.width), static_cast<double>(image.height)}
{
    for (int frame = 0; frame < frames; ++frame) {
        corners.push_back({frame % columns * (width + 2) + 1, frame / columns * (height + 2) + 1});
    }
}

Sheet_Level::Sheet_Level(const SDL_Surface& picture, const Sprite& sprite, Edges edges)
    : Sheet_Level(frame_size_in(picture, sprite), sprite.frames, sprite.columns)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Multiplying before dividing spreads the remainder over the columns. A picture 103 wide
        // with 4 columns has frames of 25 that start at 0, 25, 51 and 77, and the last still ends
        // inside it.
        const int left = frame % columns * picture.w / columns;
        const int top = frame / columns * picture.h / rows_for(frames, columns);
        const SDL_Point corner = corner_of(frame);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* const source = row_of(picture, top + y) + left;
            std::transform(source, source + width, image.row(corner.y + y) + corner.x,
                           [](std::uint32_t plain) { return premultiplied(plain); });
        }
        finish_frame(frame, edges);
    }
}

Sheet_Level Sheet_Level::halved(Edges edges) const
{
    // The exact size is halved, not the rounded one, so that shares of a frame mean the same place
    // at every level. A width of 25 becomes 12.5, held in 13 texels, the last of which averages
    // columns 24 and 25, the latter being border.
    Sheet_Level half({exact_frame_size.width / 2, exact_frame_size.height / 2}, frames, columns);
    for (int frame = 0; frame < frames; ++frame) {
        const SDL_Point from = corner_of(frame);
        const SDL_Point to = half.corner_of(frame);
        // A frame of odd size takes its last half texel from the border.
        for (int y = 0; y < half.height; ++y) {
            const Texel* upper = image.row(from.y + 2 * y) + from.x;
            const Texel* lower = image.row(from.y + 2 * y + 1) + from.x;
            for (Texel& texel :
                 std::span(half.image.row(to.y + y) + to.x, static_cast<std::size_t>(half.width))) {
                texel = average(upper[0], upper[1], lower[0], lower[1]);
                upper += 2;
                lower += 2;
            }
        }
        half.finish_frame(frame, edges);
    }
    return half;
}

void Sheet_Level::pack()
{
    std::vector<SDL_Point> places;
    SDL_Point next{};
    SDL_Point extent{};
    for (int frame = 0; frame < frames; ++frame) {
        const SDL_Rect part = texels_needed_for(frame);
        // Frames stand in shelves no wider than the old image. If that is 30 wide, parts of 12, 12
        // and 10 go to 0, 12 and then to a new shelf, below the lowest part so far.
        if (next.x + part.w > image.width) {
            next = {0, extent.y};
        }
        places.push_back(next);
        next.x += part.w;
        extent = {std::max(extent.x, next.x), std::max(extent.y, next.y + part.h)};
    }

    Image packed(extent.x, extent.y);
    for (std::size_t frame = 0; frame < places.size(); ++frame) {
        const SDL_Rect part = texels_needed_for(static_cast<int>(frame));
        const SDL_Point place = places[frame];
        for (int y = 0; y < part.h; ++y) {
            std::copy_n(image.row(part.y + y) + part.x, part.w, packed.row(place.y + y) + place.x);
        }
        // The corner moves as far as the part did, so source_of needs no change. It may now lie
        // outside the image or on a neighbour: with a margin of 20 cut away at place 0 it is at
        // -19. Only inked parts may be looked up from here on.
        corners[frame].x += place.x - part.x;
        corners[frame].y += place.y - part.y;
    }
    image = std::move(packed);
    texture_size = {static_cast<double>(image.width), static_cast<double>(image.height)};
}

std::size_t Sheet_Level::bytes() const
{
    // Reckoned from the texture's size, since the image is empty once it has been uploaded.
    return static_cast<std::size_t>(texture_size.width * texture_size.height) * sizeof(Texel);
}

Rect Sheet_Level::source_of(int frame, const Rect& part) const
{
    const SDL_Point corner = corner_of(frame);
    const auto u = [&](double share) {
        return (corner.x + share * exact_frame_size.width) / texture_size.width;
    };
    const auto v = [&](double share) {
        return (corner.y + share * exact_frame_size.height) / texture_size.height;
    };
    return {u(part.left), v(part.top), u(part.right), v(part.bottom)};
}

SDL_Texture& Sheet_Level::texture(Painter& painter)
{
    if (!uploaded) {
        uploaded = painter.make_texture(image.width, image.height, SDL_TEXTUREACCESS_STATIC);
        painter.upload(*uploaded, 0, 0, std::exchange(image, {}));
    }
    return *uploaded;
}

/// The ink, and the texel on each side of it that the filter reaches.
SDL_Rect Sheet_Level::texels_needed_for(int frame) const
{
    const Rect& bounds = ink_of(frame).bounds;
    const int left = static_cast<int>(bounds.left * exact_frame_size.width);
    const int top = static_cast<int>(bounds.top * exact_frame_size.height);
    const int right = static_cast<int>(std::ceil(bounds.right * exact_frame_size.width));
    const int bottom = static_cast<int>(std::ceil(bounds.bottom * exact_frame_size.height));
    return {corner_of(frame).x + left - 1, corner_of(frame).y + top - 1, right - left + 2, bottom - top + 2};
}

// Must run once for each frame, in order, because the ink is appended here and looked up by frame
// number.
void Sheet_Level::finish_frame(int frame, Edges edges)
{
    fill_border(corner_of(frame), edges);
    ink.push_back(find_ink(corner_of(frame)));
}

void Sheet_Level::fill_border(SDL_Point corner, Edges edges)
{
    const bool wraps = edges == Edges::Wrap;
    // The side columns come first, so that the whole bordered rows copied below bring the four
    // corner texels with them.
    for (int y = 0; y < height; ++y) {
        Texel* const row = image.row(corner.y + y) + corner.x;
        row[-1] = row[wraps ? width - 1 : 0];
        row[width] = row[wraps ? 0 : width - 1];
    }
    const auto bordered_row = [&](int y) { return image.row(corner.y + y) + corner.x - 1; };
    std::copy_n(bordered_row(wraps ? height - 1 : 0), width + 2, bordered_row(-1));
    std::copy_n(bordered_row(wraps ? 0 : height - 1), width + 2, bordered_row(height));
}

Frame_Ink Sheet_Level::find_ink(SDL_Point corner) const
{
    // A run can start at -1, and a rounded-up width can pass the exact one, so shares are cut to
    // between 0 and 1. Rows start at 0 and need only the upper limit.
    const auto across = [this](int x) { return std::clamp(x / exact_frame_size.width, 0.0, 1.0); };
    const auto down = [this](int y) { return std::min(y / exact_frame_size.height, 1.0); };

    Frame_Ink found;
    for (int top = 0; top < height; top += patch_grain) {
        const int bottom = std::min(top + patch_grain, height);
        std::vector<Texel> merged_rows(static_cast<std::size_t>(width));
        // Takes in one row above and one below the band, since the filter spreads their ink into
        // it. At the frame's edge these are border rows.
        for (int y = top - 1; y <= bottom; ++y) {
            std::transform(merged_rows.begin(), merged_rows.end(), image.row(corner.y + y) + corner.x,
                           merged_rows.begin(), std::bit_or{});
        }
        for (const auto& [left, right] : inked_runs(merged_rows)) {
            add_patch(found, {across(left), down(top), across(right), down(bottom)});
        }
    }
    return found;
}

Sprite_Sheet::Sprite_Sheet(const std::string& path, const Sprite& sprite, Edges edges)
{
    levels.emplace_back(*load_picture(path), sprite, edges);
    // A frame of 100 by 40 gets five levels, whose heights are 40, 20, 10, 5 and 2.5.
    while (std::min(levels.back().frame_size().width, levels.back().frame_size().height) > smallest_frame) {
        levels.push_back(levels.back().halved(edges));
    }
    if (edges == Edges::Clamp) {
        std::ranges::for_each(levels, &Sheet_Level::pack);
    }
}

Sheet_Level& Sprite_Sheet::level_for(Size pixels)
{
    // Goes from the largest level down and stops when either side is within the limit. A frame of
    // 100 by 40 drawn at 30 by 12 may have 54 by 21.6 texels, so the level of 50 by 20 is taken.
    // If none is small enough, the last one serves.
    for (Sheet_Level& level : levels) {
        if (level.frame_size().width <= pixels.width * most_texels_to_a_pixel ||
            level.frame_size().height <= pixels.height * most_texels_to_a_pixel) {
            return level;
        }
    }
    return levels.back();
}

std::size_t Sprite_Sheet::bytes() const
{
    std::size_t total = 0;
    for (const Sheet_Level& level : levels) {
        total += level.bytes();
    }
    return total;
}

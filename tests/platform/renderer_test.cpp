/*
 * Draws small scenes and compares single pixels, once with each renderer. A test begins a frame,
 * draws through the canvas and then reads the screen back, with the expected colours worked out
 * from the geometry. The scenes aim at what is easily lost between renderers: blending, edges,
 * surfaces, sprite filtering and the glyph cache.
 */
#include "assets.hpp"
#include "platform/desktop/asset_folder.hpp"
#include "platform/desktop/image.hpp"
#include "support/screenshot_canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using Renderer = Screenshot_Canvas::Renderer;

constexpr Color blue{0, 0, 255};

class Renderer_Test : public testing::TestWithParam<Renderer> {
protected:
    testing::AssertionResult shows(int x, int y, Color wanted)
    {
        const Color seen = screen.color_at(x, y);
        const int error = std::max({std::abs(seen.red - wanted.red), std::abs(seen.green - wanted.green),
                                    std::abs(seen.blue - wanted.blue)});
        // Allows for rounding in the blending, which differs between renderers. The plus signs
        // make the channels print as numbers and not as characters.
        return testing::AssertionResult(error <= 3) << +seen.red << ' ' << +seen.green << ' ' << +seen.blue;
    }

    // Must stay above the canvas, which is a reference into it.
    Screenshot_Canvas screen{GetParam()};
    Canvas& canvas = screen.canvas();
};

TEST_P(Renderer_Test, BlendsShapesWhereTheViewPutsThem)
{
    canvas.begin_frame(blue);
    // The shown area is 375 wide and begins at 100, so it is doubled on a screen 750 wide: the
    // rectangle from 110 to 120 covers pixels 20 to 39, and 40 is already background.
    canvas.show_area({100, 100, 475, 767});
    canvas.fill_rectangle({110, 110, 120, 120}, {colors::red, 0.5});
    // An opacity above 1 must count as 1, not overflow.
    canvas.fill_circle({200, 200}, 20, {colors::green, 7});
    canvas.draw_ring({200, 200}, 40, {colors::red}, 4);

    EXPECT_TRUE(shows(39, 39, {128, 0, 127}));
    EXPECT_TRUE(shows(40, 39, blue));
    EXPECT_TRUE(shows(236, 200, colors::green));
    // Between the circle, which ends at 240, and the ring, which begins at 276.
    EXPECT_TRUE(shows(260, 200, blue));
    EXPECT_TRUE(shows(280, 200, colors::red));
}

TEST_P(Renderer_Test, ADroppedFramePaintsSurfacesButNotTheScreen)
{
    Surface surface{{100, 100}};
    canvas.begin_frame(blue);
    // From here on nothing may reach the screen, not even the black of the next frame, while the
    // surface must still be painted because later frames use it.
    screen.set_watched(false);
    canvas.begin_frame(colors::black);
    canvas.clear_surface(surface, {colors::red});
    canvas.paint_on(surface, [&] {
        canvas.fill_rectangle({60, 0, 100, 40}, {.blend = Blend::Cut_Out});
        canvas.fill_circle({30, 30}, 20, {.blend = Blend::Cut_Out});
    });
    canvas.draw_surface(surface, {}, 1);
    EXPECT_TRUE(shows(80, 80, blue));

    screen.set_watched(true);
    canvas.begin_frame(colors::green);
    canvas.draw_surface(surface, {200, 200}, 1);
    // Surface point (30, 30), the middle of the circle cut out; the next is (80, 20), in the
    // rectangle cut out. Both let the green through, while (30, 70) kept its red.
    EXPECT_TRUE(shows(230, 230, colors::green));
    EXPECT_TRUE(shows(280, 220, colors::green));
    EXPECT_TRUE(shows(230, 270, colors::red));

    EXPECT_FALSE(canvas.is_lost(surface));
    screen.reset_device();
    EXPECT_TRUE(canvas.is_lost(surface));
}

TEST_P(Renderer_Test, AWhiteSpriteLeavesNoDarkFringeAtAnySize)
{
    for (const double scale : {0.13, 0.45, 1.7}) {
        canvas.begin_frame(colors::white);
        // White on white shows only if the filter mixes in the colour of transparent texels. The
        // odd position and angle make pixels fall between texels.
        canvas.draw_sprite(spr_Particle_Ring, {60.3, 60.3}, {.scale = scale, .angle = 20});
        // The same sprite in red proves that the scanned pixels are covered at all; without it, a
        // sprite that draws nothing would pass.
        canvas.draw_sprite(spr_Particle_Ring, {60.3, 260.3}, {.scale = scale, .color = colors::red});
        bool was_drawn = false;
        for (int x = 0; x < 60; ++x) {
            ASSERT_TRUE(shows(x, 60, colors::white)) << "at " << x << ", scaled by " << scale;
            was_drawn = was_drawn || !shows(x, 260, colors::white);
        }
        EXPECT_TRUE(was_drawn) << "scaled by " << scale;
    }
}

TEST_P(Renderer_Test, EveryFrameOfASheetShowsAsInItsFile)
{
    if (GetParam() == Renderer::Software) {
        GTEST_SKIP() << "it may copy a picture one texel off";
    }
    const Sprite& sprite = spr_Explosion_1;
    const Sdl_Ptr<SDL_Surface> file = load_picture(Asset_Folder().path_of(sprite));
    const int side = file->w / sprite.columns;
    for (int frame = 0; frame < sprite.frames; ++frame) {
        canvas.begin_frame(colors::black);
        // Drawn at its own origin, the frame has its top left corner at the screen's, so pixel (k,
        // k) is texel (k, k) of the frame.
        canvas.draw_sprite(sprite, sprite.origin, {.frame = frame});
        for (int k = 0; k < side; k += 7) {
            const Texel texel = premultiplied(
                row_of(*file, frame / sprite.columns * side + k)[frame % sprite.columns * side + k]);
            const auto channel = [texel](int shift) { return static_cast<std::uint8_t>(texel >> shift); };
            ASSERT_TRUE(shows(k, k, {channel(16), channel(8), channel(0)}))
                << "at " << k << " in frame " << frame;
        }
    }
}

TEST_P(Renderer_Test, TextOutlastsAFullGlyphCache)
{
    const auto draw_bar = [&](double x) {
        canvas.draw_text("I", {x, 100},
                         {.font = {100}, .align = Align::Center, .vertical_align = Vertical_Align::Middle});
    };
    canvas.begin_frame(blue);
    draw_bar(100);
    for (double size = 120; size < 260; size += 15) {
        canvas.draw_text("ABCDEF#GHJKLM#NOPQRS#TUVWXYZ", {0, 250}, {.font = {size}});
    }
    draw_bar(200);

    // The first bar was drawn before the cache filled up and must not change when its glyph gives
    // way.
    EXPECT_TRUE(shows(100, 100, colors::white));
    EXPECT_TRUE(shows(120, 100, blue));
    EXPECT_TRUE(shows(200, 100, colors::white));
    EXPECT_TRUE(shows(220, 100, blue));
}

INSTANTIATE_TEST_SUITE_P(Each, Renderer_Test, testing::Values(Renderer::Best, Renderer::Software),
                         [](const auto& run) { return run.param == Renderer::Best ? "Best" : "Software"; });

} // namespace

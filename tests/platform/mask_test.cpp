/*
 * Pits the exact shape of a placed mask against its coarser bounding box, with points, circles and
 * boxes chosen to fall between the two.
 */
#include "platform/mask.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Mask, ATurnedShapeIsSmallerThanItsBox)
{
    const Mask diamond = Mask::centered_box(10, 10).placed({100, 100}, 2, 45);
    const Point by_the_corner{112, 112};
    EXPECT_NEAR(diamond.bounding_box().width(), 28.28, 0.01);
    EXPECT_TRUE(diamond.bounding_box().contains(by_the_corner));
    EXPECT_FALSE(diamond.contains(by_the_corner));
    EXPECT_TRUE(diamond.contains({113, 100}));

    EXPECT_TRUE(box_touches_circle(diamond.bounding_box(), by_the_corner, 1));
    // The corner point is 12 + 12 = 24 away from the centre along the axes and the diamond's sides
    // are at 14.14, so the gap is 9.86 / √2, about 6.97: more than 6, less than 8.
    EXPECT_FALSE(diamond.touches_circle(by_the_corner, 6));
    EXPECT_TRUE(diamond.touches_circle(by_the_corner, 8));
    EXPECT_TRUE(diamond.touches_circle({100, 100}, 1));

    EXPECT_FALSE(diamond.overlaps(Mask::box({110, 110, 120, 120})));
    EXPECT_TRUE(diamond.overlaps(Mask::box({105, 105, 120, 120})));
}

TEST(Mask, TurnsCounterclockwiseAndAnEmptyOneTouchesNothing)
{
    const Mask pointing_up{{0, 0}, {-10, -50}, {10, -50}};
    // With y growing downwards, a quarter turn counterclockwise takes the tip from above the
    // origin to its left.
    EXPECT_TRUE(pointing_up.placed({}, 1, 90).contains({-40, 0}));
    EXPECT_FALSE(pointing_up.placed({}, 1, 90).contains({40, 0}));
    EXPECT_FALSE(Mask{}.contains({}));
    EXPECT_FALSE(Mask{}.overlaps(pointing_up));
}

} // namespace

/*
 * Pins down the board's arithmetic with worked numbers: points to quadrants, turning angles, rays
 * and path lengths.
 */
#include "ai/grids.hpp"
#include "battlefield/board_geometry.hpp"

#include <gtest/gtest.h>
#include <vector>

TEST(Board_Geometry, QuadrantsOwnTheirRightAndBottomEdges)
{
    EXPECT_EQ(quad_at({125, 1035}), (Quad{1, 9}));
    EXPECT_EQ(quad_at({125.5, 1035.5}), (Quad{2, 10}));
    // Points far past the right and bottom edges still land in the last column and row, whereas an
    // x of 0 would be the right edge of a column before the first.
    EXPECT_EQ(quad_at({900, 1300}), (Quad{6, 10}));
    EXPECT_FALSE(is_on_board(quad_at({0, 500})));
    EXPECT_FALSE(is_on_board(quad_at({300, -10})));
}

TEST(Board_Geometry, RotatorCrossesZeroOnlyBetweenItsNeighbouringQuarters)
{
    struct Case {
        double target, angle, next;
    };
    // While crossing zero the angle may pass 360 (356 gives 362), and the last turn may exceed the
    // step of 6: 362 goes straight to 10.
    const std::vector<Case> cases{{10, 350, 356}, {10, 356, 362},  {10, 362, 10},
                                  {350, 20, 14},  {100, 300, 294}, {-90, 280, 270}};
    for (const auto& [target, angle, next] : cases) {
        EXPECT_EQ(scr_Image_Angle_Rotator(target, angle, 6), next) << angle << " toward " << target;
    }
}

TEST(Board_Geometry, RaysEndAtTheFrame)
{
    const Point middle{375, 575};
    // The result is the fraction of the line covered: 0.518 of 1000 is 518 units, and 1 means
    // nothing was hit.
    EXPECT_DOUBLE_EQ(scr_Check_Lines(middle, point_ahead(middle, 0, 1000)), 0.518);
    EXPECT_DOUBLE_EQ(scr_Check_Lines(middle, point_ahead(middle, -90, 1000)), 0.312);
    EXPECT_EQ(scr_Check_Lines(middle, {400, 600}), 1);
}

TEST(Board_Geometry, ADetourCountsAgainstTheLengthOfAMove)
{
    Motion_Grid sea = make_board_grid();
    const Point start = center_of({2, 5});
    const Point goal = center_of({4, 5});
    // Two columns of 125 make 250, within 275; the detour round {3, 5} does not fit.
    EXPECT_TRUE(scr_Check_Ship_Path_Distance(sea, start, goal, 275));
    EXPECT_TRUE(sea.is_blocked({2, 5}));

    sea.block({3, 5});
    EXPECT_FALSE(scr_Check_Ship_Path_Distance(sea, start, goal, 275));
    EXPECT_TRUE(scr_Check_Ship_Path_Distance(sea, start, goal, 550));
}

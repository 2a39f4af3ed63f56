/*
 * Checks paths over a grid of nine cells, small enough to count by hand, and rides along a path at
 * a fixed speed, up to its end and back.
 */
#include "platform/motion_grid.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Motion_Grid, FindsShortestPathsOverCellCentres)
{
    Motion_Grid grid({0, 0}, 3, 3, {10, 10});
    EXPECT_DOUBLE_EQ(grid.find_path({5, 5}, {25, 25}, Steps::Four_Way).value().length(), 40);
    EXPECT_DOUBLE_EQ(grid.find_path({5, 5}, {25, 25}, Steps::Eight_Way).value().length(), 20 * std::sqrt(2));

    // This blocks the upper two cells of the middle column, which leaves only the bottom row to
    // cross by. The given points stand in for the centres of the first and last cells.
    grid.block_area({12, 2, 18, 18});
    const std::vector<Point> round_the_wall{{4, 4}, {5, 15}, {5, 25}, {15, 25}, {25, 25}, {25, 15}, {26, 6}};
    EXPECT_EQ(grid.find_path({4, 4}, {26, 6}, Steps::Four_Way).value().points(), round_the_wall);
    EXPECT_EQ(grid.find_path({4, 4}, {26, 6}, Steps::Eight_Way).value().points(), round_the_wall)
        << "a diagonal step cut a blocked corner";
}

TEST(Motion_Grid, FindsNoPathToACellThatIsBlockedShutInOrOffTheGrid)
{
    Motion_Grid grid({0, 0}, 3, 3, {10, 10});
    // These two shut in the cell (2, 2): its one other neighbour, (1, 1), is reached only by
    // cutting their corners.
    grid.block({1, 2});
    grid.block({2, 1});
    grid.block({7, -7});
    // The lower edge, y = 30, already lies outside the grid. The last point fits no integer, so it
    // cannot simply be converted to a cell.
    for (const Point place : {Point{15, 25}, Point{25, 25}, Point{-1, 5}, Point{5, 30}, Point{1e300, NAN}}) {
        EXPECT_FALSE(grid.find_path({5, 5}, place, Steps::Eight_Way));
        EXPECT_FALSE(grid.find_path(place, {5, 5}, Steps::Eight_Way));
    }
}

TEST(Path_Ride, StopsExactlyAtTheEndOrTurnsRoundThere)
{
    const Path corner({{0, 0}, {32, 0}, {32, 32}});
    Path_Ride stopping(corner, 24, Path_End::Stop);
    Path_Ride returning(corner, 24, Path_End::Reverse);
    for (const Point expected : {Point{24, 0}, Point{32, 16}, Point{32, 32}}) {
        EXPECT_EQ(stopping.advance(), expected);
        EXPECT_EQ(returning.advance(), expected);
    }
    EXPECT_EQ(stopping.advance(), (Point{32, 32}));
    EXPECT_EQ(stopping.position(), 1);
    // The third advance stopped at 64 instead of 72 and dropped the surplus, so the way back
    // begins at the end itself: 64 - 24 = 40, which is 8 below the corner.
    EXPECT_EQ(returning.advance(), (Point{32, 8}));
}

} // namespace

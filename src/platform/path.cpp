/*
 * Finds points along a line of corners by walking its legs, and moves a rider by adding a share of
 * the length each frame.
 */
#include "platform/path.hpp"

#include <algorithm>
#include <utility>

Path::Path(std::vector<Point> points) : corners(std::move(points))
{
    for (std::size_t k = 1; k < corners.size(); ++k) {
        total_length += distance(corners[k - 1], corners[k]);
    }
}

Point Path::point_at(double share) const
{
    double left = share * total_length;
    // A share of 1 skips the walk, so rounding cannot miss the exact end.
    for (std::size_t k = 1; share < 1 && k < corners.size(); ++k) {
        const double leg = distance(corners[k - 1], corners[k]);
        if (left < leg) {
            // Since `left` is under `leg`, a leg of length 0 never divides.
            return corners[k - 1] + (corners[k] - corners[k - 1]) * (left / leg);
        }
        left -= leg;
    }
    return end();
}

Path_Ride::Path_Ride(Path path, double speed, Path_End at_end)
    : path(std::move(path)), speed(speed), at_end(at_end)
{
}

Point Path_Ride::advance()
{
    const bool has_length = path.length() > 0;
    // With length 200, speed 5 adds 0.025. Clamping makes the comparisons with 0 and 1 exact.
    share = std::clamp(share + (has_length ? speed / path.length() : speed), 0.0, 1.0);
    // A rider touches each end for a frame before turning, so that whoever watches it cannot miss the turn.
    if (at_end == Path_End::Reverse && (share == 0 || share == 1)) {
        speed = -speed;
    }
    return path.point_at(share);
}

/*
 * Searches for paths with fallbacks when the exact goal cannot be reached. Callers pass in a grid
 * that already reflects what blocks the unit, usually after freed_under has opened its own cell.
 * The general searches reject paths too short to be worth a move; the search for the player's
 * carrier instead stops ships that are already close.
 */
#include "ai/path_checks.hpp"

#include "battlefield/board.hpp"
#include "platform/object.hpp"

#include <array>

namespace {

constexpr double shortest_path = 0.75 * x_Quad_Width;

// The goal itself, then the enemy's side of it, then beside it, then beyond it.
constexpr std::array<Cell, 9> goal_offsets{
    {{0, 0}, {0, -1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {-1, 1}, {1, 1}, {0, 1}}};

// Order is preference: the first berth that can be reached is taken, even if a later one is
// nearer.
constexpr std::array<Quad, 8> berths_from_the_west{
    {{2, 10}, {2, 9}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {5, 10}, {5, 9}}};
constexpr std::array<Quad, 8> berths_from_the_east{
    {{5, 10}, {5, 9}, {5, 8}, {4, 8}, {3, 8}, {2, 10}, {2, 9}, {2, 8}}};

// Every berth lies inside this area, so a ship that has reached one is not sent on to another.
bool is_close_to_player_carrier(Quad quad)
{
    return quad.row >= 7 && quad.column >= 2 && quad.column <= 5;
}

std::optional<Path> unless_too_short(const std::optional<Path>& path)
{
    return path && path->length() >= shortest_path ? path : std::nullopt;
}

} // namespace

// Without this the unit's own cell could block the start of its path.
Motion_Grid freed_under(const Object& object, Motion_Grid grid)
{
    grid.free(grid.cell_at(object.position()));
    return grid;
}

std::optional<Path> scr_Check_Around_For_Path(const Motion_Grid& grid, Point start, Point goal, Steps steps)
{
    for (const Cell offset : goal_offsets) {
        const Point nearby = goal + Point{offset.column * x_Quad_Width, offset.row * y_Quad_Height};
        if (const std::optional<Path> path = grid.find_path(start, nearby, steps)) {
            // The first path found settles the search. If it is too short the answer is none, and
            // the remaining offsets are not tried.
            return unless_too_short(path);
        }
    }
    return std::nullopt;
}

std::optional<Path> scr_Check_Path_Precise(const Motion_Grid& grid, Point start, Point goal, Steps steps)
{
    return unless_too_short(grid.find_path(start, goal, steps));
}

std::optional<Path> scr_AI_Check_Around_For_Path_To_Carrier(const Motion_Grid& grid, Point start)
{
    if (is_close_to_player_carrier(quad_at(start))) {
        return std::nullopt;
    }
    for (const Quad berth : start.x < x_Half ? berths_from_the_west : berths_from_the_east) {
        if (std::optional<Path> path = grid.find_path(start, center_of(berth), Steps::Four_Way)) {
            return path;
        }
    }
    return std::nullopt;
}

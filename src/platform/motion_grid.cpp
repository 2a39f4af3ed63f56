/*
 * Finds shortest paths over a grid of free and blocked cells stored row by row. A search with
 * Dijkstra's algorithm spreads from the goal and notes for each reached cell which one comes next;
 * find_path then follows these notes from the start. Points are mapped to cells by cell_at, which
 * can return cells off the grid, so has must be checked before index_of is used.
 */
#include "platform/motion_grid.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <span>

namespace {

// The four straight steps come first.
constexpr std::array<Cell, 8> neighbours{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// The cell that holds `offset` along one axis; everything beyond the grid is just outside it.
int cell_along(double offset, double cell_length, int count)
{
    // Rounding down, not toward zero, puts an offset of -0.5 into cell -1 and not into cell 0.
    const double cell = std::floor(offset / cell_length);
    // The limit is applied while the value is still a double, because converting one too large for
    // an int is undefined. With 10 cells of 32, an offset of 1000 gives 31, then 10.
    return cell >= 0 ? static_cast<int>(std::min<double>(cell, count)) : -1;
}

} // namespace

Motion_Grid::Motion_Grid(Point corner, int columns, int rows, Size cell_size)
    : corner(corner), columns(columns), rows(rows), cell_size(cell_size),
      blocked(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
{
}

Cell Motion_Grid::cell_at(Point point) const
{
    return {cell_along(point.x - corner.x, cell_size.width, columns),
            cell_along(point.y - corner.y, cell_size.height, rows)};
}

bool Motion_Grid::is_blocked(Cell cell) const
{
    return !has(cell) || blocked[index_of(cell)];
}

void Motion_Grid::free_all()
{
    blocked.assign(blocked.size(), false);
}

std::optional<Path> Motion_Grid::find_path(Point start, Point goal, Steps steps) const
{
    const Cell first = cell_at(start);
    const Cell last = cell_at(goal);
    if (is_blocked(first) || is_blocked(last)) {
        return std::nullopt;
    }
    // Searching from the goal makes the links point forward, so the path needs no reversing.
    const auto next_cell = ways_to(last, steps);
    std::vector<Point> points{start};
    // The exact start and goal stand in for the centres of their own cells. An empty entry also
    // differs from `last`, so an unreachable goal enters the loop and is caught there. Every later
    // cell was reached by the search and has a successor.
    for (auto cell = next_cell[index_of(first)]; cell != last; cell = next_cell[index_of(*cell)]) {
        if (!cell) {
            return std::nullopt;
        }
        points.push_back(center_of(*cell));
    }
    points.push_back(goal);
    return Path(std::move(points));
}

// For each cell from which the goal can be reached, the next cell on a shortest way there.
std::vector<std::optional<Cell>> Motion_Grid::ways_to(Cell goal, Steps steps) const
{
    struct Reached {
        double cost;
        std::size_t order; // Settles ties, so that every library finds the same path.
        Cell cell;

        bool operator<(const Reached& other) const
        {
            // The comparison is reversed because priority_queue puts the largest element on top,
            // and the cheapest is wanted.
            return cost != other.cost ? cost > other.cost : order > other.order;
        }
    };

    std::vector<std::optional<Cell>> next_cell(blocked.size());
    std::vector<double> cost(blocked.size(), std::numeric_limits<double>::infinity());
    std::priority_queue<Reached> frontier;
    std::size_t order = 0;
    // The goal leads to itself, so a start in the same cell ends the walk at once and gives a path
    // of just the two points.
    next_cell[index_of(goal)] = goal;
    cost[index_of(goal)] = 0;
    frontier.push({0, order, goal});
    while (!frontier.empty()) {
        const Reached here = frontier.top();
        frontier.pop();
        for (const Cell step : std::span(neighbours).first(steps == Steps::Eight_Way ? 8 : 4)) {
            const Cell there{here.cell.column + step.column, here.cell.row + step.row};
            // Measuring between centres also suits oblong cells: at 3 by 4 pixels the steps cost
            // 3, 4 and 5.
            const double total = here.cost + distance(center_of(here.cell), center_of(there));
            // can_step must be asked first, since `there` may be off the grid and have no cost
            // entry.
            if (can_step(here.cell, there) && total < cost[index_of(there)]) {
                cost[index_of(there)] = total;
                next_cell[index_of(there)] = here.cell;
                // A cell may be queued again when a cheaper way turns up. Its older entry stays,
                // but comes out later and improves nothing.
                frontier.push({total, ++order, there});
            }
        }
    }
    return next_cell;
}

bool Motion_Grid::can_step(Cell from, Cell to) const
{
    // From (2, 3) to (3, 4) this also needs (2, 4) and (3, 3) to be free. For a straight step the
    // two extra cells are `from` and `to` themselves.
    return !is_blocked(to) && !is_blocked({from.column, to.row}) && !is_blocked({to.column, from.row});
}

bool Motion_Grid::has(Cell cell) const
{
    return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
}

std::size_t Motion_Grid::index_of(Cell cell) const
{
    // Valid only for cells on the grid: with 10 columns, column -1 of row 2 would give 19, the
    // last cell of row 1.
    const int index = cell.row * columns + cell.column;
    return static_cast<std::size_t>(index);
}

Point Motion_Grid::center_of(Cell cell) const
{
    return corner + Point{(cell.column + 0.5) * cell_size.width, (cell.row + 0.5) * cell_size.height};
}

void Motion_Grid::set(Cell cell, bool is_blocked)
{
    if (has(cell)) {
        blocked[index_of(cell)] = is_blocked;
    }
}

void Motion_Grid::set(const Rect& area, bool is_blocked)
{
    // Both ends are included, so an area ending exactly on a cell border also covers the cell
    // beyond it. Parts off the grid shrink to one row or column on each side, which the setter for
    // single cells ignores.
    const Cell first = cell_at({area.left, area.top});
    const Cell last = cell_at({area.right, area.bottom});
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            set(Cell{column, row}, is_blocked);
        }
    }
}

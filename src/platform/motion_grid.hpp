#pragma once

#include "platform/geometry.hpp"
#include "platform/path.hpp"

#include <optional>
#include <vector>

struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
};

enum class Steps { Four_Way, Eight_Way };

/// Free and blocked cells to find paths on. Cells off the grid count as blocked and cannot be changed.
class Motion_Grid {
public:
    Motion_Grid(Point corner, int columns, int rows, Size cell_size);

    Cell cell_at(Point point) const;
    bool is_blocked(Cell cell) const;

    void block(Cell cell) { set(cell, true); }
    void free(Cell cell) { set(cell, false); }
    void block_area(const Rect& area) { set(area, true); }
    void free_area(const Rect& area) { set(area, false); }
    void free_all();

    /// A shortest path from `start` over the centres of free cells to `goal`. A diagonal step never cuts a
    /// blocked corner. There is none when either point is on a blocked cell.
    std::optional<Path> find_path(Point start, Point goal, Steps steps) const;

private:
    bool has(Cell cell) const;
    std::size_t index_of(Cell cell) const;
    Point center_of(Cell cell) const;
    bool can_step(Cell from, Cell to) const;
    std::vector<std::optional<Cell>> ways_to(Cell goal, Steps steps) const;
    void set(Cell cell, bool is_blocked);
    void set(const Rect& area, bool is_blocked);

    Point corner;
    int columns;
    int rows;
    Size cell_size;
    std::vector<bool> blocked;
};

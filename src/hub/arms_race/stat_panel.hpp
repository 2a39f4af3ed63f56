#pragma once

#include "core/data/stat_panels.hpp"
#include "core/kinds.hpp"

#include <optional>
#include <vector>

class Canvas;
class obj_Player1;

/// One entry of a technology's popup.
struct Stat {
    Stat_Row row;
    double current;
    std::optional<double> next; ///< After one more upgrade, for what upgrades are shown to improve.
};

std::vector<Stat> stats_of(const obj_Player1& player, Kind type, int level);

/// Which entries show their next value in place of the current one.
struct Stat_Preview {
    bool numbers = false;
    bool bars = false;
};

/// Each bar takes a column, and the numbers stand two to a column.
void draw_stat_panel(Canvas& canvas, const std::vector<Stat>& stats, Stat_Preview preview);

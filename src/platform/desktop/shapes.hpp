#pragma once

#include "platform/desktop/painter.hpp"

#include <span>

// Shapes in the target's pixels and the painter's current paint. Slanted edges fade out over one pixel.

/// Lies on whole pixels, and on one at least, so that a hairline neither blurs nor vanishes in a small
/// window.
void add_rectangle(Painter& painter, const Rect& area);

void add_disc(Painter& painter, Point center, double radius);
void add_ring(Painter& painter, Point center, double radius, double width);
void add_line_strip(Painter& painter, std::span<const Point> points, double width);

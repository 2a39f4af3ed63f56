#pragma once

#include "platform/canvas.hpp"

// Plates of any size, drawn to match the interface's pictures.

inline constexpr Color plate_steel{10, 24, 44};

/// A dark frame with cut corners and a bright rim, just outside the plate.
void draw_plate_frame(Canvas& canvas, const Rect& plate, Color rim, double alpha);

/// Fills the plate, shaded toward its lower edge.
void draw_plate_face(Canvas& canvas, const Rect& plate, const Paint& paint);

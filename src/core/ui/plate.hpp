#pragma once

#include "platform/canvas.hpp"

// Plates and gauges of any size, drawn to match the interface's pictures.

inline constexpr Color plate_steel{10, 24, 44};

/// A glass key in the colour of `face`, in a dark frame with cut corners and a bright rim.
void draw_plate(Canvas& canvas, const Rect& plate, const Paint& face, Color rim);

/// A line round the face of a plate, so far inside its edge.
void outline_plate(Canvas& canvas, const Rect& plate, double inset, const Paint& paint);

/// A dark recess in a panel, which sets off what is written in it.
void draw_well(Canvas& canvas, const Rect& well, double alpha = 1);

/// A dark trough that is filled to `share` (held within 0..1) along its longer side: from the left, or from
/// below.
void draw_gauge(Canvas& canvas, const Rect& trough, double share, const Paint& bar, Color rim);

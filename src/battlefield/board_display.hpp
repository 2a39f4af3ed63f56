#pragma once

#include "battlefield/board.hpp"
#include "battlefield/highlight_pulse.hpp"

class Canvas;
class obj_Ships;

/// The lines between the quadrants' centres, and the dots on them. A marked quadrant's dot pulses in green.
class Board_Grid {
public:
    void pulse();
    void draw_lines(Canvas& canvas, const Quad_Map<bool>& marks) const;
    void draw_dots(Canvas& canvas, const Quad_Map<bool>& marks, bool with_marked) const;

private:
    static constexpr double smallest_mark = 4;
    static constexpr double largest_mark = 6;

    double Circle_Array_Pulsate = smallest_mark;
    double Circle_Array_Pulsate_Alpha = 1;
    bool Circle_Array_Pulsate_Up = true;
};

/// The breathing green disc under what the player has selected.
class Selection_Highlight {
public:
    Selection_Highlight();

    void draw(Canvas& canvas, Quad quad);

private:
    Highlight_Pulse pulse;
};

/// The route drawn for a ship so far: green as far as the ship will get, grey beyond.
void draw_route(Canvas& canvas, const obj_Ships& ship);

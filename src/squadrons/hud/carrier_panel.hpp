#pragma once

#include "platform/canvas.hpp"

class obj_Carriers;

/// The two columns beside a carrier: ready points on the left, hit points on the right.
class Carrier_Panel {
public:
    Carrier_Panel();

    void scr_Draw_Carrier_UI(Canvas& canvas, const obj_Carriers& carrier);

private:
    void repaint(Canvas& canvas, int frame);

    Surface My_UI_Surface;
    Surface My_UI_Surface2; ///< The second column, for the ready points that the first cannot hold.

    // What the surfaces show.
    double health = 0;
    double ready = 0;
};

#pragma once

#include "battlefield/board.hpp"
#include "squadrons/flight_path.hpp"
#include "squadrons/radar_overlay.hpp"
#include "squadrons/squadron_record.hpp"

class obj_Circle_Button;
class obj_Pre_Squad;

/// No point of a flight path is taken this near to the carrier.
inline constexpr double take_off_zone_radius = 1.5 * x_Quad_Width;

inline constexpr Rect deployment_button{UI_x(0.1), g_Battle_UI_Height - UI_y(0.075), UI_x(0.9),
                                        g_Battle_UI_Height + UI_y(0.05)};

/// The player's squadron of one round: it takes the flight path from the finger, and then launches the deck
/// list. The radar is on the GUI layer, whose coordinates it takes for the board's.
class obj_Squadron : public Squadron_Record {
public:
    Flight_Path path;
    Handle<obj_Circle_Button> Redraw_Button_ID; ///< It is there whenever the overlay is on.

    bool Overlay_On = false;
    bool Path_Is_Drawing = true;
    bool Path_OK = false;
    bool Path_Too_Short = false;
    bool In_Takeoff_Zone = false;
    bool Can_Press = true; ///< Down for a moment after the finger is lifted from a drawing.

    int Pre_Squad_i = 0; ///< How many entries of the deck list have been launched.

private:
    void on_create() override;
    void on_alarm(int index) override;
    void on_press() override;
    void on_release() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    void start_over();
    void trace(Point finger);
    void scr_Path_Finish();
    void deploy();
    void launch_next_wave();

    Handle<obj_Pre_Squad> deck;
    Point take_off;
    bool Has_Bombers = false;
    int Current_Squad_Target_Number = 0;
    int Green_Flash = 0;
    Radar_Overlay radar;
};

#include "squadrons/zoom_camera.hpp"

#include "campaign/results/match_ender.hpp"
#include "units/effects/screen_shake.hpp"

#include <algorithm>

namespace {

constexpr double Zoom_Goal = 0.2;
constexpr int Transition_Time = 15; ///< The steps that the glide would take at cruising pace.
constexpr double cruising_pace = 7; ///< Also the steps that it takes to get there.
constexpr double braking = 0.9;
constexpr double whole_way = Transition_Time * cruising_pace;

constexpr int finished_alarm = 0;
constexpr int settling_steps = 20;

} // namespace

void obj_Zoomer_Camera::end_zoom()
{
    show(starting_view);
    destroy();
}

void obj_Zoomer_Camera::on_create()
{
    // Not the view as it stands: that may be in mid-shake, and would come back askew.
    const Point corner = game().the<obj_Screen_Shake_Controll>().rest_point();
    starting_view = {corner.x, corner.y, corner.x + game().view.width(), corner.y + game().view.height()};
}

void obj_Zoomer_Camera::on_alarm(int /*index*/)
{
    Zoom_Finished = true;
}

void obj_Zoomer_Camera::step()
{
    if (game().any<obj_Match_Ender>() || (!Zoom_In && travelled <= 0)) {
        end_zoom();
        return;
    }
    if (Zoom_In) {
        glide_in();
    } else {
        glide_out();
    }
    // A carrier may still be sailing to its station.
    if (Target) {
        set_position(Target->position());
    }
    const double share = travelled / whole_way;
    const Point center = starting_view.center() + (position() - starting_view.center()) * share;
    Zoom = 1 - (1 - Zoom_Goal) * share;
    show(Rect::around(center, x_Resolution * Zoom, y_Resolution * Zoom));
    game().the<obj_Screen_Shake_Controll>().screen_shake_step();
}

void obj_Zoomer_Camera::glide_in()
{
    if (travelled == whole_way) {
        return;
    }
    if (whole_way - travelled < pace) {
        travelled = whole_way;
        pace = 0;
        alarm[finished_alarm] = settling_steps;
        return;
    }
    pace = ++Step > Transition_Time ? pace - braking : std::min(pace + 1, cruising_pace);
    travelled += pace;
}

void obj_Zoomer_Camera::glide_out()
{
    pace = std::min(pace + 1, cruising_pace);
    travelled = std::max(0.0, travelled - pace);
}

// The shake controller would pull the view back to its own rest point otherwise.
void obj_Zoomer_Camera::show(const Rect& view) const
{
    game().view = view;
    game().the<obj_Screen_Shake_Controll>().scr_Screen_Shake_New_Center();
}

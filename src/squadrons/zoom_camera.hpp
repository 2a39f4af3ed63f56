#pragma once

#include "core/game.hpp"

/// Glides the view onto its target, at fivefold zoom, and back out when told.
class obj_Zoomer_Camera : public obj_Battle {
public:
    explicit obj_Zoomer_Camera(const Object& target) : Target(&target) {}

    double Zoom = 1; ///< The view's size, as a share of the screen's.
    bool Zoom_In = true;
    bool Zoom_Finished = false; ///< It has been on the target for a moment.

    /// Gives the view back at once, and goes.
    void end_zoom();

private:
    void on_create() override;
    void on_alarm(int index) override;
    void step() override;

    void glide_in();
    void glide_out();
    void show(const Rect& view) const;

    Handle<const Object> Target;
    Rect starting_view;
    int Step = 0;

    // Both in units of one step's acceleration, so that the glide takes as long whatever the distance.
    double pace = 0;
    double travelled = 0;
};

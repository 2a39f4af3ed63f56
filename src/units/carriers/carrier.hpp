#pragma once

#include "units/carriers/carrier_base.hpp"

class obj_Squadron;

/// The player's carrier. It sails in from wherever it is made.
class obj_Carrier : public obj_Carriers {
public:
    explicit obj_Carrier(Point station);

    bool Pressed = false; ///< From a press on it until the next release anywhere.
    Handle<obj_Squadron> Previous_Squad_ID;

    Point Squad_Top; ///< Where the deck queue begins.
    Point Return;    ///< Where the closing leg of a flight path aims.

private:
    void on_create() override;
    void on_press_inside() override;
    void on_release() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void scr_Carrier_Setup_Landing_Points() override;

    void react_to_damage();
    void fail_replay_if_sunk();
    void ram();
    void draw_hull(Canvas& canvas) const;
};

#pragma once

#include "squadrons/hud/carrier_panel.hpp"
#include "units/battle_unit.hpp"

#include <array>

/// The family of the two carriers. Each holds its side's ready points, and its loss ends the battle.
class obj_Carriers : public Battle_Unit {
public:
    /// The scale of either carrier's picture.
    static constexpr Scale hull_scale{0.9, 0.8};

    /// The scale of a plane on deck, at which an aircraft also starts its take-off.
    static constexpr double Plane_Image_Scale = 0.07;

    /// The spacing of parked and queued planes.
    static double Plane_Padding();

    bool Alive = true;
    bool End_Game = false;     ///< The end of the battle has begun.
    bool Just_Created = false; ///< It is gliding to its station.
    Point Start_Goal;          ///< Its station.

    double Ready = 0;  ///< Pays for aircraft. It may hold halves.
    int New_Ready = 0; ///< Points that landings have brought back, still to be counted.
    int Turn_Ready = 0;

    // The deck points.
    Point Take_Off;
    Point Full_Take_Off; ///< The runway's end.
    Point Landing;

    bool Sudden_Death = false;
    double Sudden_Death_Distance_To_Travel = 0;

    /// Shows its threat mark while any gun reaches it. The player's sounds the alarm when that begins.
    void watch_for_threats();

protected:
    /// Where each row of parked planes starts, in filling order, as shares of the carrier's size.
    using Parking_Rows = std::array<Point, 5>;

    obj_Carriers(Kind kind, Side side);

    void on_create() override;
    virtual void scr_Carrier_Setup_Landing_Points() = 0;

    /// The point that lies these shares of its width and height from its centre.
    Point deck_point(Point shares) const;

    int tech_level() const;

    /// One step toward its station. True on arriving.
    bool glide_to_station();
    void place_marker(Point at, double scale);
    void shake_screen_if_hit(double shake_per_point, double strongest);
    void end_battle_if_sunk();
    void count_returned_point();
    bool is_ramming() const;
    /// One step of ramming: down the screen for `way` 1, up it for -1.
    void ram_ahead(int way);

    void draw_parked_planes(Canvas& canvas, const Sprite& plane, const Parking_Rows& rows,
                            double Plane_Line_Angle) const;

    double Last_Turns_HP = 0;
    Carrier_Panel panel;
};

/// That side's carrier, or null.
obj_Carriers* carrier_of(const Game& game, Side side);

#pragma once

#include "core/kinds.hpp"
#include "platform/color.hpp"
#include "platform/geometry.hpp"

#include <optional>

class Canvas;

/// The turning crosshairs that a unit can wear: as the target of a bomber run, or as being under threat.
class Target_Mark {
public:
    static constexpr int fully_grown = 15;
    static constexpr int threat_countdown = 45;
    static constexpr int no_countdown = -1;

    bool Squad_Target = false;              ///< The planned bomber run passes over the unit.
    std::optional<int> Squad_Target_Number; ///< Its place among the run's targets.
    int Squad_Target_Animation = 0;

    bool Tactical_Target_On = false; ///< A carrier's threat mark is shown.
    int Target_Step = no_countdown;  ///< Counts a ship's mark through growing, holding and fading.
    Color Tactical_Target_Color = colors::green;

    /// Takes the unit off the bomber run.
    void scr_Initialize_Squad_Target();

    /// Starts the ring at its widest, as on a carrier.
    void scr_Initialize_Radar_Circle();

    /// Turns the crosshair a little further than drawing it does.
    void turn(double degrees);

    /// The crosshair. A green one grows in with `Squad_Target_Animation`.
    void scr_Draw_Target(Canvas& canvas, Point center, Color color, Battle_Phase phase);

    /// The threat mark of the unit that stands at `at`.
    void scr_Draw_Tactical_Target(Canvas& canvas, Point at);

private:
    void draw_arms(Canvas& canvas, Point center, double length, Color color, double alpha);
    void pulse_ring();

    double x_Angle = 0;
    double Radar_Circle_Radius = 5;
    double Radar_Circle_Alpha = 0.5;
    bool Radar_Circle_Growing = true;
};

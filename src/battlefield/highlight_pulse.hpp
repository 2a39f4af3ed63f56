#pragma once

/// The breathing of the disc under a selected or selectable unit. Its halo grows from nothing once, and then
/// swings between two radii while its core brightens and dims.
struct Highlight_Pulse {
    static constexpr double narrowest_halo = 30;
    static constexpr double widest_halo = 40;
    static constexpr double halo_growth = 0.5;

    double Pulsate = 0; ///< The halo's radius.
    double Pulsate_Alpha = 0.5;
    double Pulsate_Alpha_Step = 0;
    bool Pulsate_Switch = true; ///< Growing.

    void advance()
    {
        const double way = Pulsate_Switch ? 1 : -1;
        Pulsate += way * halo_growth;
        Pulsate_Alpha += way * Pulsate_Alpha_Step;
        if (Pulsate >= widest_halo) {
            Pulsate_Switch = false;
        } else if (Pulsate <= narrowest_halo) {
            Pulsate_Switch = true;
        }
    }
};

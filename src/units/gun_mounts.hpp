#pragma once

#include "core/fleet_entry.hpp"
#include "units/battle_unit.hpp"

#include <vector>

class obj_Guns;

/// A unit that holds one quadrant and has mounts for guns: a ship, a tank or an installation.
class Armed_Unit : public Battle_Unit {
public:
    using Battle_Unit::Battle_Unit;

    Quad My_Quad;

    int Gun_Slots = 0;
    Gun_Loadout Gun_Slot; ///< The gun in each mount, from 0. Whoever changes one sets `New_Gun`.
    bool New_Gun = true;  ///< The turrets are made anew at the next step.

    /// How far each mount lies from the centre toward the bow, in pixels.
    std::array<double, 3> Gun_Slot_Offset{};

    /// Puts a gun in a mount, counted from 0.
    void fit_gun(int slot, Kind gun);

protected:
    void mount_new_guns();

    /// Makes its marker, if it has none, and keeps it on the hull.
    void carry_marker();

    /// The unit's end: it is destroyed in an explosion and a flash.
    void blow_up();

    std::vector<Handle<obj_Guns>> turrets;
};

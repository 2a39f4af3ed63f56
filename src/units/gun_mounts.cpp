/*
 * Turns a unit's gun loadout into turrets. Fitting a gun only records it and raises a flag, so
 * several changes before the next mounting cost one rebuild of all turrets.
 */
#include "units/gun_mounts.hpp"

#include "core/screen.hpp"
#include "units/effects/explosions.hpp"
#include "units/effects/flashes.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/guns.hpp"

namespace {

constexpr double marker_scale = 0.75;
constexpr int death_flash = 2;

} // namespace

void Armed_Unit::fit_gun(int slot, Kind gun)
{
    Gun_Slot.at(slot) = gun;
    New_Gun = true;
}

void Armed_Unit::mount_new_guns()
{
    if (!New_Gun) {
        return;
    }
    New_Gun = false;
    for (Handle<obj_Guns>& turret : turrets) {
        turret.destroy();
    }
    turrets.clear();
    // Runs from the last mount down to 0 and skips empty ones, so an index into `turrets` is not a
    // mount number.
    for (int slot = Gun_Slots - 1; slot >= 0; --slot) {
        if (const std::optional<Kind> gun = Gun_Slot[slot]) {
            turrets.emplace_back(&mount_gun(*gun, *this, Gun_Slot_Offset[slot]));
        }
    }
}

void Armed_Unit::carry_marker()
{
    keep_marker_on(*this, Marker_Class::Surface, marker_scale);
}

void Armed_Unit::blow_up()
{
    Self_Target_Instance.destroy();
    scr_Explode(*this, 1);
    game().create<obj_Flash_Bang>({UI_x(0.5), UI_y(0.5)}, death_flash);
}

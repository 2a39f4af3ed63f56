/*
 * Sets up a quiet board for testing weapons: it opens an ordinary battle, clears away the armed
 * units, stops the enemy's driver and keeps the live phase going. Tests then place dummies, guns
 * and aircraft, and read damage or the steps at which sounds began.
 */
#include "support/firing_range.hpp"

#include "ai/driver.hpp"
#include "battlefield/turn_controller.hpp"
#include "squadrons/squadron_record.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/gun_mounts.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/guns.hpp"

namespace {

// Shared by all dummies, which keep a pointer to it, so it must outlive them.
constexpr Mask dummy_mask = Mask::centered_box(40, 40);

/// While any projectile flies, a live phase does not end early.
class Hanging_Shell : public obj_Projectiles {
public:
    Hanging_Shell() : obj_Projectiles(Side::Player1, nullptr) {}
};

} // namespace

// A dummy is built as a destroyer whatever it stands for. `type` alone makes it an air or a
// surface target, and picks its marker in on_create.
Dummy::Dummy(Side side, Target_Class type) : Battle_Unit(Kind::obj_Destroyer)
{
    Player_Side = side;
    Type = type;
    HP = full_hp;
    own_mask = &dummy_mask;
}

void Dummy::on_create()
{
    attach_marker(*this, Type == Target_Class::Air ? Marker_Class::Aircraft : Marker_Class::Surface)
        .ride(*this);
}

Firing_Range::Firing_Range(const Battle_Plan& plan, const Rig_Options& options) : Game_Rig(options)
{
    open_battle(plan);
    step(12); // Until the effects are no longer muted.
    for (Armed_Unit& unit : game().all<Armed_Unit>()) {
        // The marker is an object of its own, and is removed along with the unit that it belongs
        // to.
        unit.Self_Target_Instance.destroy();
        unit.destroy();
    }
    game().the<AI>().running = false;
    game().create<Hanging_Shell>({});
    // The shell keeps the phase from ending early, and this keeps it from running out of time.
    game().the<obj_Turn_Controller>().Live_Timer = 1'000'000;
    step();
}

Dummy& Firing_Range::dummy(Side side, Point at, Target_Class type)
{
    return game().create<Dummy>(at, side, type);
}

obj_Guns& Firing_Range::gun(Kind kind, Side side, Point at)
{
    // The hull is a new dummy at the same point and on the same side, so each gun can be hit and
    // destroyed without touching another.
    obj_Guns& turret = mount_gun(kind, dummy(side, at), 0);
    turret.Dont_Shoot = false;
    return turret;
}

obj_Aircraft& Firing_Range::launch(Kind kind, Side side, const std::vector<Point>& route)
{
    const Point deck = carrier_of(game(), side)->position();
    auto& squadron = game().create<Squadron_Record>(deck);
    // The route is filled in before the aircraft is deployed from this record.
    squadron.route.points = route;
    squadron.Taking_Off = true;
    return scr_Deploy_Aircraft(squadron, kind, side, 1, 1, deck);
}

std::vector<int> Firing_Range::steps_with(const Sound& sound, int steps)
{
    std::vector<int> found;
    for (int now = 0; now < steps; ++now) {
        // Compares the count before and after each step. Sounds begun in steps 0 and 3 give {0,
        // 3}, and several begun in the same step give one entry.
        const int before = audio.times_played(sound);
        step();
        if (audio.times_played(sound) > before) {
            found.push_back(now);
        }
    }
    return found;
}

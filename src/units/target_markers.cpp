/*
 * Makes the markers that stand in for units, keeps them on their owners and searches them by
 * position. Side and class are expressed as the marker's type, so the run-time values are turned
 * into a type both when a marker is made and when one is sought, and the two mappings must agree.
 * An owner holds its marker in Self_Target_Instance, and the marker points back through Owner.
 */
#include "units/target_markers.hpp"

#include "battlefield/turn_controller.hpp"

#include <algorithm>
#include <cmath>

namespace {

// At this size a deck gun reaches all eight neighbouring quadrants at every heading, and no further.
constexpr Mask surface_mask = Mask::centered_box(136, 136);
constexpr Mask aircraft_mask = Mask::centered_box(40, 40);
constexpr Mask rocket_mask = Mask::centered_box(20, 20);

constexpr Point crosshair_offset{0, 10};

template <typename Players, typename Enemys>
Target_Proxy& make_marker(Combatant& owner)
{
    if (owner.Player_Side == Side::Player1) {
        return owner.game().create<Players>(owner.position(), owner);
    }
    return owner.game().create<Enemys>(owner.position(), owner);
}

// A class other than Surface and Aircraft falls through to the rocket markers, here and in
// find_marker().
Target_Proxy& make_marker(Combatant& owner, Marker_Class marker_class)
{
    if (marker_class == Marker_Class::Surface) {
        return make_marker<obj_Player_Surface_Target, obj_Enemy_Surface_Target>(owner);
    }
    if (marker_class == Marker_Class::Aircraft) {
        return make_marker<obj_Player_Target, obj_Enemy_Target>(owner);
    }
    return make_marker<obj_Player_Projectile_Target, obj_Enemy_Projectile_Target>(owner);
}

template <typename Players, typename Enemys>
Target_Proxy* find_marker_of(const World& world, Side side, Point center, double radius)
{
    if (side == Side::Player1) {
        return find_marker<Players>(world, center, radius);
    }
    return find_marker<Enemys>(world, center, radius);
}

} // namespace

// corner_distance is half the box's diagonal: for a box 40 by 40, the corner at 20, 20 gives about
// 28.3.
Target_Proxy::Target_Proxy(Combatant& owner, const Mask& mask)
    : Owner(&owner), corner_distance(distance({}, {mask.bounding_box().right, mask.bounding_box().bottom}))
{
    // Only the address is kept, so a mask must outlive its markers, as the constants above do.
    own_mask = &mask;
    visible = false;
}

void Target_Proxy::ride(const Object& owner)
{
    set_position(owner.position());
    image_angle = owner.image_angle;
}

bool Target_Proxy::is_within(Point center, double radius) const
{
    // Every weapon asks this of every opposing marker at each step, and most are far away.
    const double farthest = radius + corner_distance * std::max(image_scale.x, image_scale.y);
    // Using the larger of the two scales covers the box at every rotation. With a radius of 100
    // and a corner distance of 28.3, a marker 130 away on one axis is refused without working out
    // its bounding box.
    if (std::abs(x - center.x) > farthest || std::abs(y - center.y) > farthest) {
        return false;
    }
    return box_touches_circle(bounding_box(), center, radius);
}

obj_Player_Surface_Target::obj_Player_Surface_Target(Combatant& owner) : Target_Proxy(owner, surface_mask) {}

obj_Enemy_Surface_Target::obj_Enemy_Surface_Target(Combatant& owner) : Target_Proxy(owner, surface_mask)
{
    mark.Squad_Target_Animation = Target_Mark::fully_grown;
}

void obj_Enemy_Surface_Target::scr_Draw_Target(Canvas& canvas)
{
    mark.scr_Draw_Target(canvas, position() + crosshair_offset, colors::green, game().phase());
}

void obj_Enemy_Surface_Target::on_press_inside()
{
    auto* const turns = game().first<obj_Turn_Controller>();
    if (turns != nullptr && game().in_battle(Battle_Phase::Live)) {
        turns->Primary_Target = this;
    }
}

obj_Player_Target::obj_Player_Target(Combatant& owner) : Target_Proxy(owner, aircraft_mask) {}

obj_Enemy_Target::obj_Enemy_Target(Combatant& owner) : Target_Proxy(owner, aircraft_mask) {}

Rocket_Marker::Rocket_Marker(Combatant& owner) : Target_Proxy(owner, rocket_mask) {}

void Rocket_Marker::step()
{
    // Owner tests empty once the rocket is gone; without this the marker would stay and could
    // still be found.
    if (!Owner) {
        destroy();
    }
}

Target_Proxy& attach_marker(Combatant& owner, Marker_Class marker_class)
{
    Target_Proxy& marker = make_marker(owner, marker_class);
    // The handle now names the new marker alone, so call this for an owner that has none, as
    // keep_marker_on() does.
    owner.Self_Target_Instance = &marker;
    return marker;
}

void keep_marker_on(Combatant& owner, Marker_Class marker_class, double scale)
{
    if (!owner.Self_Target_Instance) {
        // The scale is set only on a new marker; a later call with another scale leaves it as it
        // is.
        attach_marker(owner, marker_class).image_scale = scale;
    }
    owner.Self_Target_Instance->ride(owner);
}

// The side is that of the marker's owner, so a weapon looking for an opponent passes the other
// side.
Target_Proxy* find_marker(const World& world, Side side, Marker_Class marker_class, Point center,
                          double radius)
{
    if (marker_class == Marker_Class::Surface) {
        return find_marker_of<obj_Player_Surface_Target, obj_Enemy_Surface_Target>(world, side, center,
                                                                                   radius);
    }
    if (marker_class == Marker_Class::Aircraft) {
        return find_marker_of<obj_Player_Target, obj_Enemy_Target>(world, side, center, radius);
    }
    return find_marker_of<obj_Player_Projectile_Target, obj_Enemy_Projectile_Target>(world, side, center,
                                                                                     radius);
}

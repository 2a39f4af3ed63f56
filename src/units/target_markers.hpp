#pragma once

#include "units/battle_unit.hpp"

/// An invisible companion that rides on whatever may be attacked. Weapons and the AI search for markers,
/// whose kind tells side and class, and never for the units themselves.
class Target_Proxy : public obj_Battle {
public:
    Handle<Combatant> Owner;

    /// Moves onto the owner, turned like the owner's picture.
    void ride(const Object& owner);

    /// Whether its bounding box touches the circle.
    bool is_within(Point center, double radius) const;

protected:
    Target_Proxy(Combatant& owner, const Mask& mask);

private:
    double corner_distance; ///< From its centre, before scaling.
};

class obj_Player_Surface_Target : public Target_Proxy {
public:
    explicit obj_Player_Surface_Target(Combatant& owner);

    double Target_Value = 0; ///< What the unit is worth to the AI.
};

/// A tap on it in the live phase names the primary target.
class obj_Enemy_Surface_Target : public Target_Proxy {
public:
    explicit obj_Enemy_Surface_Target(Combatant& owner);

    /// The green crosshair of the primary target.
    void scr_Draw_Target(Canvas& canvas);

private:
    void on_press_inside() override;

    Target_Mark mark;
};

class obj_Player_Target : public Target_Proxy {
public:
    explicit obj_Player_Target(Combatant& owner);
};

class obj_Enemy_Target : public Target_Proxy {
public:
    explicit obj_Enemy_Target(Combatant& owner);
};

/// A rocket's marker, which goes when its rocket does.
class Rocket_Marker : public Target_Proxy {
public:
    explicit Rocket_Marker(Combatant& owner);

private:
    void step() override;
};

class obj_Player_Projectile_Target : public Rocket_Marker {
public:
    using Rocket_Marker::Rocket_Marker;
};

class obj_Enemy_Projectile_Target : public Rocket_Marker {
public:
    using Rocket_Marker::Rocket_Marker;
};

enum class Marker_Class : std::uint8_t { Surface, Aircraft, Rocket };

/// Gives the owner a marker of its own side, as its `Self_Target_Instance`.
Target_Proxy& attach_marker(Combatant& owner, Marker_Class marker_class);

/// Attaches a marker of this scale if the owner has none, and keeps it on the owner.
void keep_marker_on(Combatant& owner, Marker_Class marker_class, double scale = 1);

/// The oldest marker of that side and class whose bounding box touches the circle, or null.
Target_Proxy* find_marker(const World& world, Side side, Marker_Class marker_class, Point center,
                          double radius);

/// The same for one kind of marker.
template <typename Marker>
Marker* find_marker(const World& world, Point center, double radius)
{
    for (Marker& marker : world.all<Marker>()) {
        if (marker.is_within(center, radius)) {
            return &marker;
        }
    }
    return nullptr;
}

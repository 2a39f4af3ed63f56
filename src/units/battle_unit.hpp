#pragma once

#include "core/game.hpp"
#include "core/kinds.hpp"
#include "squadrons/hud/target_mark.hpp"
#include "units/effects/wobble.hpp"

#include <optional>

class Target_Proxy;

enum class Target_Class : std::uint8_t { None, Surface, Air };

/// Whatever a weapon can be aimed at: a unit, a rocket in flight or a decoy flare.
class Combatant : public obj_Battle {
public:
    Target_Class Type = Target_Class::None;
    Side Player_Side = Side::Player2;
    double HP = 1;

    /// The marker by which weapons find it. Without one it cannot be found.
    Handle<Target_Proxy> Self_Target_Instance;
    double Incoming_Bomb_Damage = 0;
    Wobble wobble;
};

/// A ship, carrier, installation or aircraft.
class Battle_Unit : public Combatant {
public:
    explicit Battle_Unit(Kind kind) : unit_kind(kind) {}

    Kind kind() const { return unit_kind; }

    double HP_Total = 1;
    std::optional<Color> Health_Bar_Color; ///< Without one it shows no bar.
    Color Radar_Color = colors::red;
    double Radar_Ping_Radius = 1;
    double unitSIGHT_RADIUS = 0;
    Target_Mark mark;

protected:
    /// The ring that spreads from its dot on the radar.
    void ping_radar() { Radar_Ping_Radius = Radar_Ping_Radius < 20 ? Radar_Ping_Radius + 1 : 1; }

private:
    Kind unit_kind;
};

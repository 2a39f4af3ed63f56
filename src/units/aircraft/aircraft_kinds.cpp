/*
 * Launches fighters and bombers and gives each kind its figures, sensor and weapon.
 * scr_Deploy_Aircraft counts the aircraft in its squadron, works out its place in the line and
 * creates it. The constructors hand obj_Aircraft an airframe for the flight behaviour that both
 * kinds share, and on_create then sets hit points and ammunition by tech level. sense and attack
 * are the hooks through which the base finds a target and fires; the result of attack says whether
 * ammunition was used.
 */
#include "units/aircraft/aircraft_kinds.hpp"

#include "assets.hpp"
#include "core/data/balance.hpp"
#include "core/data/unit_types.hpp"
#include "core/ui/style.hpp"
#include "squadrons/squadron_record.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/weapons/bomb.hpp"
#include "units/weapons/missile.hpp"
#include "units/weapons/targeting.hpp"

namespace {

constexpr double formation_spacing = 50;

// In pixels of the unscaled pictures. Only the fuselage and the wing roots collide.
constexpr Mask fighter_body = Mask::ellipse(Rect::around({}, 150, 150));
constexpr Mask bomber_body = Mask::ellipse(Rect::around({}, 110, 110));

/// What a fighter that flies to the right sees: a cone 250 long that opens by 30 degrees to either side.
constexpr Mask fighter_sensor{{0, -15}, {215, -135}, {250, -45}, {250, 45}, {215, 135}, {0, 15}};

constexpr int bomber_reload_time = 120;
constexpr Point first_bomb_icon{-30, -30};

} // namespace

obj_Aircraft& scr_Deploy_Aircraft(Squadron_Record& squadron, Kind kind, Side side, int line_size, int index,
                                  Point deck_point)
{
    Game& game = squadron.game();
    ++squadron.Aircraft_Count;
    game.scr_RSound(snd_Take_Off, 5, 0.3, 0.7);

    const Point start = side == Side::Player1 ? deck_point : squadron.position();
    // The line is centred on the squadron's track: in a line of 4 the offsets are -75, -25, 25 and
    // 75, and a single aircraft gets 0.
    const obj_Aircraft::Orders orders{.squadron = squadron,
                                      .side = side,
                                      .offset = (index - 1 - (line_size - 1) / 2.0) * formation_spacing};
    // Any kind other than a bomber is launched as a fighter.
    if (kind == Kind::obj_Bomber) {
        return game.create<obj_Bomber>(start, orders);
    }
    return game.create<obj_Fighter>(start, orders);
}

// The fighter.

obj_Fighter::obj_Fighter(const Orders& orders)
    : obj_Aircraft(Kind::obj_Fighter,
                   {.Ready_Cost = Fighter_Ready_Cost,
                    .Reload_Time = Fighter_Reload_Time,
                    .Final_Image_Size = 0.2,
                    .Image_ScaleUp = 0.01,
                    .touch_down_shrink = 0.5,
                    .Image_Angle_Correction = -90},
                   orders)
{
    shown_sprite = orders.side == Side::Player1 ? &spr_Fighter : &spr_Fighter_Enemy;
    // Only a pointer is kept, so the mask has to be a constant that outlives the aircraft.
    own_mask = &fighter_body;
}

void obj_Fighter::on_create()
{
    obj_Aircraft::on_create();
    HP_Total = Fighter_HP.at(tech_level());
    HP = HP_Total;
    Ammo = Fighter_Ammo.at(tech_level());
}

void obj_Fighter::on_alarm(int index)
{
    // The base class has its own alarm 0 on the same array, so every index is handed on before the
    // refill is looked at.
    obj_Aircraft::on_alarm(index);
    if (index == refill_alarm) {
        Ammo = Fighter_Ammo.at(tech_level());
    }
}

// Unlike a bomber, it spends its first step getting ready.
void obj_Fighter::step()
{
    // A missing marker is the sign of the first step. carry_marker makes it, and the next step
    // goes on to the shared behaviour.
    if (Self_Target_Instance) {
        obj_Aircraft::step();
    } else {
        carry_marker();
    }
}

Combatant* obj_Fighter::sense() const
{
    // The cone is placed at scale 1, so its reach does not change as the fighter's picture grows
    // or shrinks.
    return scr_Targeting_System(game(), Player_Side, fighter_sensor.placed(position(), 1, direction()));
}

// A target that has gone meanwhile still draws the shot: the missile looks for another.
bool obj_Fighter::attack(Combatant* target)
{
    game().create<obj_Missile>(position(), Player_Side, target, direction(), obj_Missile::Launcher::Fighter);
    return true;
}

// It is rearmed once in a flight.
void obj_Fighter::on_out_of_ammo()
{
    if (!Reloading_Ammo) {
        // The flag is not cleared again, so further calls cannot restart the alarm while it runs
        // or grant a second refill.
        Reloading_Ammo = true;
        alarm[refill_alarm] = Fighter_Reload_Ammo_Time;
    }
}

// The bomber.

obj_Bomber::obj_Bomber(const Orders& orders)
    : obj_Aircraft(Kind::obj_Bomber,
                   {.Ready_Cost = Bomber_Ready_Cost,
                    .Reload_Time = bomber_reload_time,
                    .Final_Image_Size = 0.4,
                    .Image_ScaleUp = 0.015,
                    .touch_down_shrink = 1,
                    .Image_Angle_Correction = -180},
                   orders)
{
    shown_sprite = orders.side == Side::Player1 ? &spr_Bomber : &spr_Bomber_Enemy;
    own_mask = &bomber_body;
    // Replaces the radar colour that the Flying_Unit constructor has set.
    Radar_Color = signal_color_of(orders.side);
    // A bomber with 30 hit points takes 30 off a stronger aircraft that it rams, where the default
    // factor would take 60.
    ramming_factor = 1;
}

void obj_Bomber::on_create()
{
    obj_Aircraft::on_create();
    HP_Total = Bomber_HP.at(tech_level());
    HP = HP_Total;
    // Kept apart from Ammo because draw shows a place for each bomb, dropped or not. Tech level 2
    // gives three bombs.
    Full_Ammo = tech_level() + 1;
    Ammo = Full_Ammo;
}

Combatant* obj_Bomber::sense() const
{
    // The search takes no direction, unlike the fighter's cone.
    return find_surface_target(game(), Player_Side, position(), g_Bomber_Radius);
}

// It wastes no bomb on what the bombs already falling will sink, but never spares a carrier.
bool obj_Bomber::attack(Combatant* target)
{
    if (target == nullptr) {
        return false;
    }
    // carrier_of gives null when that side has no carrier. The target is known not to be null
    // here, so the comparison is then simply false.
    const bool is_carrier = target == carrier_of(game(), opponent_of(Player_Side));
    // With 40 hit points left and 40 points of bombs on the way, the target is passed over and the
    // bomb is kept; with 39 on the way it gets another.
    if (!is_carrier && target->Incoming_Bomb_Damage >= target->HP) {
        return false;
    }
    game().create<obj_Bomb>(position(), Player_Side, *target);
    return true;
}

void obj_Bomber::draw(Canvas& canvas)
{
    obj_Aircraft::draw(canvas);
    if (Player_Side != Side::Player1 || Taking_Off) {
        return;
    }
    // The gap follows the bomber's scale, while the first icon's place and the icons' size stay
    // fixed in pixels.
    const Point spacing{0.2 * spr_Bomber.width * Image_Scale(), 0};
    for (int bomb = 0; bomb < Full_Ammo; ++bomb) {
        // Icons go dark from the right: with one bomb left of three, the first is green and the
        // other two are faint black.
        const bool carried = bomb < Ammo;
        canvas.draw_sprite(
            spr_Bomb_Icon, position() + first_bomb_icon + spacing * bomb,
            {.scale = 0.3, .color = carried ? colors::green : colors::black, .alpha = carried ? 0.9 : 0.4});
    }
}

/*
 * Runs a turret for as long as its hull exists: it rides along, aims, fires and reloads by itself.
 * scr_Gun_Behavior is the step, and in the live phase it hands over to fight, which looks for a
 * target afresh, turns the barrel and calls the kind's fire. Two alarms pace the shots, one after
 * each shot and one after each round; fight sets their flags and on_alarm clears them. Outside the
 * live phase a turret only turns, toward a carrier or in an idle sweep.
 */
#include "units/weapons/guns.hpp"

#include "assets.hpp"
#include "battlefield/board_geometry.hpp"
#include "core/data/balance.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/style.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "platform/canvas.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/weapons/targeting.hpp"

#include <array>
#include <stdexcept>

namespace {

struct Turret {
    Kind kind;
    const Sprite* sprite;
    double Turn_Speed;
    double Angle_Offset;
};

// Angle_Offset is added to a bearing to get image_angle. With the cannon's -45, aiming at bearing
// 90 turns the picture to 45, and barrel() takes the offset off again to give 90.
constexpr std::array<Turret, 5> turrets{{
    {.kind = Kind::obj_Deck_Gun, .sprite = &spr_Deck_Gun, .Turn_Speed = 9, .Angle_Offset = -90},
    {.kind = Kind::obj_Distance_Cannon, .sprite = &spr_Distance_Cannon, .Turn_Speed = 5, .Angle_Offset = -45},
    {.kind = Kind::obj_AA_Gun, .sprite = &spr_AA_Gun, .Turn_Speed = 12, .Angle_Offset = 0},
    {.kind = Kind::obj_SAM, .sprite = &spr_SAM, .Turn_Speed = 5, .Angle_Offset = -90},
    {.kind = Kind::obj_Rocket, .sprite = &spr_Rocket_Launcher, .Turn_Speed = 5, .Angle_Offset = -90},
}};

// muzzle() uses this too, so a change of size also moves the point where shots appear.
constexpr double turret_scale = 0.128;
constexpr double aim_tolerance = 10;

constexpr double idle_turn_share = 0.25;
constexpr double idle_spread = 40;
constexpr double shortest_idle = 30;
constexpr double longest_idle = 180;

constexpr int blink_period = 60;

const Turret& turret_of(Kind gun)
{
    for (const Turret& turret : turrets) {
        if (turret.kind == gun) {
            return turret;
        }
    }
    throw std::logic_error("only guns have turrets");
}

} // namespace

const Sprite& scr_Whats_The_Sprite(Kind gun)
{
    return *turret_of(gun).sprite;
}

double turret_angle_offset(Kind gun)
{
    return turret_of(gun).Angle_Offset;
}

// Radar_Color is computed from the Player_Side member, so Player_Side has to stay declared ahead
// of it in the class.
obj_Guns::obj_Guns(Kind kind, const Mount& mount)
    : Ship_ID(&mount.hull), Player_Side(mount.hull.Player_Side), Radar_Color(radar_color_of(Player_Side)),
      gun_kind(kind), Ship_Offset(mount.offset)
{
    shown_sprite = &scr_Whats_The_Sprite(kind);
    image_scale = turret_scale;
    depth = g_Depth_Gun;
}

void obj_Guns::on_create()
{
    scr_Get_Info_Guns();
    follow_hull();
}

// Only on_create calls this, so a turret keeps the figures of the tech level its player had when
// it was mounted.
void obj_Guns::scr_Get_Info_Guns()
{
    const Gun_Info info = gun_info(gun_kind, game().player(Player_Side).tech_level(gun_kind));
    Surface_Range = info.surface_range;
    Air_Range = info.air_range;
    Reload_Time = info.reload_time;
    Shots_Per_Round = info.shots_per_round;
    Shot_Round_Time = info.shot_round_time;
    terms = {.Surface_Accuracy = info.surface_accuracy,
             .Air_Accuracy = info.air_accuracy,
             .Crit_Chance = info.crit_chance,
             .Surface_Damage = info.surface_damage,
             .Surface_Minimum_Damage = info.surface_minimum_damage,
             .Air_Damage = info.air_damage,
             .Air_Minimum_Damage = info.air_minimum_damage};
}

void obj_Guns::on_alarm(int index)
{
    if (index == reload_alarm) {
        Reloading = false;
    } else if (index == next_shot_alarm) {
        // A shot is counted when the pause after it ends, not when it is fired, so a reload begins
        // only after the last shot's pause.
        Between_Rounds = false;
        ++Current_Round;
    }
}

void obj_Guns::scr_Gun_Behavior()
{
    // This has to come before follow_hull, which dereferences Ship_ID.
    if (!Ship_ID) {
        destroy();
        return;
    }
    follow_hull();

    const obj_Carriers* const enemy_carrier = Power_Down ? carrier_of(game(), Side::Player2) : nullptr;
    if (game().phase() == Battle_Phase::Live && !Power_Down) {
        fight();
    } else if (enemy_carrier != nullptr) {
        turn_toward(bearing(position(), enemy_carrier->position()), idle_turn_share);
    } else if (!Target_Aquired) {
        // Target_Aquired keeps its value from the last call of fight, so a turret that had a
        // target then holds its angle instead of sweeping.
        sweep();
    }
}

void obj_Guns::follow_hull()
{
    Center = Ship_ID->position();
    set_position(point_ahead(Center, Ship_ID->image_angle, Ship_Offset));
}

void obj_Guns::fight()
{
    TargetID = find_target();
    Target_Aquired = static_cast<bool>(TargetID);
    // Dont_Shoot cuts the test short before aim_at, so a held turret does not turn either. A
    // reloading one does, and stays on its target for the next round.
    const bool pointed = Target_Aquired && !Dont_Shoot && aim_at(*TargetID);

    // With two shots per round, a pause of 10 and a reload of 90, shots come at steps 0 and 10,
    // the count reaches 2 at step 20, and the next round opens at about step 110.
    if (Current_Round >= Shots_Per_Round) {
        Current_Round = 0;
        Reloading = true;
        alarm[reload_alarm] = Reload_Time;
    }
    if (pointed && !Reloading && !Between_Rounds) {
        fire(*TargetID);
        Between_Rounds = true;
        alarm[next_shot_alarm] = Shot_Round_Time;
    }
}

Combatant* obj_Guns::find_target() const
{
    Combatant* const ship = surface_target();
    return ship != nullptr ? ship : air_target();
}

Combatant* obj_Guns::surface_target() const
{
    return scr_Targeting_System_For_Ships(game(), Player_Side, Center, Surface_Range);
}

Combatant* obj_Guns::air_target() const
{
    return find_aircraft(game(), Player_Side, Center, Air_Range);
}

// Turns first and then tests the new angle. For a goal of 90, a barrel at 130 is 40 over and has
// to come down to 100 before it may fire, while one at 50 gives -40 and passes at once.
bool obj_Guns::aim_at(const Combatant& target)
{
    const double goal = bearing(position(), target.position());
    turn_toward(goal, 1);
    // The test is signed, and the campaign is balanced on that: a barrel that still lies clockwise of its
    // target fires at once.
    return angle_difference(barrel(), goal) <= aim_tolerance;
}

void obj_Guns::sweep()
{
    if (--Idle_Pointing_Angle_Countdown <= 0) {
        // Where a turret points decides how soon it fires, so the sweep belongs to the rules.
        Random& random = game().random;
        Idle_Pointing_Angle_Countdown = random.real(shortest_idle, longest_idle);
        const obj_Carriers* watched = carrier_of(game(), opponent_of(Player_Side));
        if (watched == nullptr) {
            watched = carrier_of(game(), Side::Player1);
        }
        // A carrier at bearing 90 gives an aim between 50 and 130; with no carrier at all the aim
        // can be any angle. It is then held until the countdown runs out, 30 to 180 steps later.
        Idle_Pointing_Angle = watched != nullptr ? bearing(position(), watched->position()) +
                                                       random.real(-idle_spread, idle_spread)
                                                 : random.real(0, 360);
    }
    turn_toward(Idle_Pointing_Angle, idle_turn_share);
}

// The share scales the kind's own speed: a deck gun fights at 9 degrees a step and idles at 9 *
// 0.25 = 2.25.
void obj_Guns::turn_toward(double goal_bearing, double share_of_turn_speed)
{
    const Turret& turret = turret_of(gun_kind);
    image_angle = wrap_angle(scr_Image_Angle_Rotator(goal_bearing + turret.Angle_Offset, image_angle,
                                                     turret.Turn_Speed * share_of_turn_speed));
}

double obj_Guns::barrel() const
{
    return wrap_angle(image_angle - turret_angle_offset(gun_kind));
}

Point obj_Guns::muzzle() const
{
    return moved(position(), barrel(), shown_sprite->height * turret_scale / 2);
}

Shot obj_Guns::shot_at(Combatant& target) const
{
    return {.side = Player_Side, .target = &target, .terms = terms};
}

// Unlike shot_at, this passes the hull along, and the shot rocks it on its first step of flight.
Shot obj_Guns::heavy_shot_at(Combatant& target) const
{
    return {.side = Player_Side, .target = &target, .terms = terms, .recoiling_hull = Ship_ID.get()};
}

void obj_Guns::offer_hint(Hint hint) const
{
    if (exists() && game().phase() == Battle_Phase::Tactical && scr_Popup_Qualify(game(), hint)) {
        // The hint goes to the other half of the screen from the turret, so that it does not cover
        // what it points out.
        point_out(*this, hint, y > UI_y(0.5) ? UI_y(0.2) : UI_y(0.7));
    }
}

void obj_Guns::scr_Draw_Gun(Canvas& canvas)
{
    if (Dont_Display) {
        return;
    }
    image_tint = Power_Down ? colors::grey : colors::white;
    draw_image(canvas);
    draw_ammunition(canvas);
    if (Power_Down) {
        blink_power_sign(canvas);
    }
}

// The counter moves once per draw, not per step. It shows the sign from 60 down to 31 and hides it
// from 30 down to 1, then starts over.
void obj_Guns::blink_power_sign(Canvas& canvas)
{
    if (--Power_Blink <= 0) {
        Power_Blink = blink_period;
    }
    if (Power_Blink > blink_period / 2) {
        canvas.draw_sprite(spr_Electricity, position(), {.alpha = 0.7});
    }
}

/*
 * Holds what the carriers of both sides share: set-up, deck points, the glide to the station, the
 * effects of damage, the sinking, ramming and the parked planes. A derived class sets HP_Total
 * before on_create copies it, and calls the helpers from its own step. Deck points are worked out
 * from the position, so glide_to_station and ram_ahead renew them after a move. carrier_of looks
 * up the carrier of a given side.
 */
#include "units/carriers/carrier_base.hpp"

#include "assets.hpp"
#include "battlefield/board_geometry.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/data/balance.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "squadrons/hud/threats.hpp"
#include "units/effects/screen_shake.hpp"
#include "units/target_markers.hpp"

#include <algorithm>

namespace {

// This size puts the take-off and landing points on the runway, whatever the picture's own.
constexpr Size carrier_size{160, 200};
constexpr Mask carrier_mask = Mask::centered_box(carrier_size.width, carrier_size.height);

constexpr double glide_speed = 5;
constexpr double shake_decay = 0.2;

/// A carrier's threat mark stands still in the middle of its countdown, where it is at full size.
constexpr int steady_threat_mark = 20;

constexpr int Plane_Max_Line = 4;
constexpr double Plane_Angle = 95;

} // namespace

double obj_Carriers::Plane_Padding()
{
    return 0.6 * spr_Fighter.width * Plane_Image_Scale;
}

obj_Carriers::obj_Carriers(Kind kind, Side side) : Battle_Unit(kind)
{
    Type = Target_Class::Surface;
    Player_Side = side;
    unitSIGHT_RADIUS = g_Carrier_Sight * x_Quad_Width;
    own_mask = &carrier_mask;
    depth = g_Depth_Surface;
    mark.Target_Step = steady_threat_mark;
    mark.scr_Initialize_Radar_Circle();
}

void obj_Carriers::on_create()
{
    // Last_Turns_HP starts level with HP, so the first comparison does not take the initial value
    // for a hit.
    Last_Turns_HP = HP = HP_Total;
    Turn_Ready = g_Carrier_Ready_Turn.at(tech_level());
    attach_marker(*this, Marker_Class::Surface);
    // Called here because a virtual call in the base constructor would not reach the derived
    // carrier's version.
    scr_Carrier_Setup_Landing_Points();
}

void obj_Carriers::watch_for_threats()
{
    const bool threatened = scr_Tactical_Targeting(*this) > 0;
    // Tactical_Target_On still holds the previous result, so the alarm sounds when a threat begins
    // and not again while it lasts.
    if (threatened && !mark.Tactical_Target_On && Player_Side == Side::Player1) {
        game().audio().play(snd_Alarm);
    }
    mark.Tactical_Target_On = threatened;
}

Point obj_Carriers::deck_point(Point shares) const
{
    // Shares count from the centre: {0.2, 0.4} lies 32 pixels to the right and 80 down, and 0.5 is
    // the edge of the hull.
    return position() + Point{shares.x * carrier_size.width, shares.y * carrier_size.height};
}

int obj_Carriers::tech_level() const
{
    return game().player(Player_Side).tech_level(Kind::obj_Carrier);
}

bool obj_Carriers::glide_to_station()
{
    // Within one step's length it is set right on the station, which keeps it from overshooting.
    // From 12 pixels away it moves to 7 and then to 2, and the next call seats it.
    if (distance(position(), Start_Goal) <= glide_speed) {
        set_position(Start_Goal);
        speed = 0;
        Just_Created = false;
    } else {
        move_toward(Start_Goal, glide_speed);
    }
    scr_Carrier_Setup_Landing_Points();
    return !Just_Created;
}

void obj_Carriers::place_marker(Point at, double scale)
{
    // end_battle_if_sunk destroys the marker, after which there is nothing to place.
    if (Self_Target_Instance) {
        Self_Target_Instance->set_position(at);
        Self_Target_Instance->image_scale = scale;
    }
}

void obj_Carriers::shake_screen_if_hit(double shake_per_point, double strongest)
{
    if (HP < Last_Turns_HP) {
        // With 0.5 per point and a limit of 10, a loss of 8 points shakes by 4, and one of 20 or
        // more by 10.
        shake_screen(game(), std::min((Last_Turns_HP - HP) * shake_per_point, strongest), shake_decay);
    }
    // Taken over on every call, so a repair also becomes the new level to compare with.
    Last_Turns_HP = HP;
}

void obj_Carriers::end_battle_if_sunk()
{
    if (HP <= 0) {
        Alive = false;
    }
    // The camera sets `End_Game` on both carriers, so a second sinking starts nothing.
    if (!Alive && !End_Game) {
        End_Game = true;
        Self_Target_Instance.destroy();
        game().create<obj_Battle_End_Cameraman>(position());
    }
}

void obj_Carriers::count_returned_point()
{
    // Moves one point per call, so three returned points take three calls and their planes appear
    // on deck one after another.
    if (New_Ready > 0) {
        --New_Ready;
        ++Ready;
    }
}

bool obj_Carriers::is_ramming() const
{
    return Sudden_Death && Alive && Sudden_Death_Distance_To_Travel > 0 && !game().any<obj_Match_Ender>();
}

void obj_Carriers::ram_ahead(int way)
{
    // y grows downward: -1 sends the carrier up the screen and 1 sends it down.
    y += way * g_Ramming_Speed;
    // The station comes along, or the live phase would seat the carrier back where it started.
    Start_Goal.y += way * g_Ramming_Speed;
    // Counts calls and not pixels, so the distance covered is this count times g_Ramming_Speed.
    // is_ramming turns false when it reaches 0.
    --Sudden_Death_Distance_To_Travel;
    scr_Carrier_Setup_Landing_Points();
}

/// One plane for each ready point or part of one, as far as the rows hold them.
void obj_Carriers::draw_parked_planes(Canvas& canvas, const Sprite& plane, const Parking_Rows& rows,
                                      double Plane_Line_Angle) const
{
    const int places = static_cast<int>(rows.size()) * Plane_Max_Line;
    for (int parked = 0; parked < places && parked < Ready; ++parked) {
        // The seventh plane has index 6: it stands in row 1, two paddings along from the row's
        // start, and is turned by -95 degrees.
        const int row = parked / Plane_Max_Line;
        const Point at =
            point_ahead(deck_point(rows[row]), Plane_Line_Angle, parked % Plane_Max_Line * Plane_Padding());
        canvas.draw_sprite(plane, at,
                           {.scale = Plane_Image_Scale, .angle = row % 2 == 0 ? Plane_Angle : -Plane_Angle});
    }
}

obj_Carriers* carrier_of(const Game& game, Side side)
{
    for (obj_Carriers& carrier : game.all<obj_Carriers>()) {
        if (carrier.Player_Side == side) {
            return &carrier;
        }
    }
    // A side may have no carrier, so callers have to test the result before they use it.
    return nullptr;
}

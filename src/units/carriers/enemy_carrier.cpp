/*
 * Runs the enemy's base through a battle: its look, strength, marker, ramming and drawing.
 * My_Sprite is the choice that the rest follows: the deck points, the parked planes and the red
 * layer are all picked by comparing it with known sprites, so take_look() has to run before any of
 * them. Each step then takes the scripted events of the first levels, the glide to its station,
 * the check for its sinking, the shaking and the ramming in turn. Sudden_Death stops the counting
 * of points that landings bring back.
 */
#include "units/carriers/enemy_carrier.hpp"

#include "assets.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_record.hpp"
#include "core/data/balance.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_info.hpp"
#include "core/rooms.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "units/aircraft/helicopter.hpp"

namespace {

constexpr double tutorial_hit_points = 100;
constexpr double opening_levels_strength = 0.6;
constexpr double last_level_strength = 3;

// Its marker starts on its centre, and from the first tactical phase on lies nearer to the player.
constexpr double opening_marker_scale = 1.3;
constexpr double marker_scale = 1.4;
constexpr Point marker_offset{0, 50};
constexpr double ramming_marker_scale = 1.5;
constexpr Point ramming_marker_offset{0, 0.5 * y_Quad_Height};

constexpr double shake_per_point = 0.2;
constexpr double strongest_shake = 5;

constexpr int hint_alarm = 0;
constexpr int hint_delay = 20;
// Steps to wait before trying again while a message is on the screen.
constexpr int hint_retry_delay = 60;

/// Where the helicopters of routes 1, 2 and 3 lift off.
constexpr std::array<Point, 3> helipads{{{0, -45}, {-50, 0}, {50, 30}}};

constexpr double oil_rig_scale = 0.6;
constexpr int side_color_frame = 1;

constexpr double Plane_Line_Angle = 20;
constexpr std::array<Point, 5> deck_rows{
    {{0.025, 0.4}, {-0.025, 0.4}, {-0.15, 0.4}, {0.29, 0.22}, {-0.2, 0}}};
// Airfield planes stand in short rows near its centre, unlike those along the carrier's deck. As
// in the rows above, the numbers are shares of the size and not pixels.
constexpr std::array<Point, 5> airfield_rows{
    {{-0.15, -0.15}, {-0.1, -0.15}, {-0.15, 0}, {-0.1, 0}, {-0.15, 0}}};

} // namespace

obj_AI_Carrier::obj_AI_Carrier() : obj_Carriers(Kind::obj_AI_Carrier, Side::Player2)
{
    wobble = Wobble(0.1, 0.5, 2);
}

// The look comes first because the deck points depend on My_Sprite. Start_Goal begins as the place
// of creation, so that step() has a point to hold the wobble to even if no glide is under way.
void obj_AI_Carrier::on_create()
{
    take_look();
    HP_Total = full_hit_points();
    Start_Goal = position();
    obj_Carriers::on_create();
    place_marker(position(), opening_marker_scale);
}

// Without a sprite of its own, a level gets the usual carrier, and Scale_Changer and My_Angle keep
// their defaults of 1 and 0.
void obj_AI_Carrier::take_look()
{
    const Level_Record& level = game().current_level();
    if (level.Sprite_Change == nullptr) {
        My_Sprite = &spr_Enemy_Carrier;
        return;
    }
    My_Sprite = level.Sprite_Change;
    // The oil rig has a fixed scale, so the level's Sprite_Scale has no effect on it. The level's
    // angle still applies.
    Scale_Changer = My_Sprite == &spr_Oil_Rig ? oil_rig_scale : level.Sprite_Scale;
    My_Angle = level.Sprite_Angle;
}

// The first level has a fixed value and ignores the tech level. The others start from the table:
// an entry of 1000 would give 600 up to obj_lvl_1_3, 3000 in rm_lvl_4_5 and 1000 elsewhere.
double obj_AI_Carrier::full_hit_points() const
{
    const Level_Kind level = game().info().g_Current_Level;
    if (level == Level_Kind::obj_lvl_1_1) {
        return tutorial_hit_points;
    }
    const double hit_points = Carrier_HP.at(tech_level());
    // This compares places in the enumeration, so the order in which Level_Kind lists its levels
    // decides which of them are weakened.
    if (level <= Level_Kind::obj_lvl_1_3) {
        return hit_points * opening_levels_strength;
    }
    return game().in_room(rm_lvl_4_5) ? hit_points * last_level_strength : hit_points;
}

// Only the small airport has its own layout. Any other sprite, the oil rig included, uses the
// carrier's points.
void obj_AI_Carrier::scr_Carrier_Setup_Landing_Points()
{
    if (My_Sprite == &spr_Airport_Small) {
        Full_Take_Off = deck_point({0.4, 0.6});
        Take_Off = deck_point({0.4, 0.5});
        Landing = deck_point({-0.4, -0.4});
    } else {
        Full_Take_Off = deck_point({0.21, 0.6});
        Take_Off = deck_point({0.3, 0.5});
        Landing = deck_point({-0.2, -0.4});
    }
}

void obj_AI_Carrier::step()
{
    launch_helicopters();
    // So that no bomber ever passes it over as already doomed.
    Incoming_Bomb_Damage = 0;
    offer_hint();
    // The marker moves only on the step of arrival, from the centre to 50 below it. While
    // Just_Created is false, glide_to_station() is not called at all.
    if (Just_Created && glide_to_station()) {
        place_marker(position() + marker_offset, marker_scale);
    }
    end_battle_if_sunk();
    wobble.scr_Object_Shake_Step(*this, Start_Goal);
    shake_screen_if_hit(shake_per_point, strongest_shake);
    ram();
    if (!Sudden_Death) {
        count_returned_point();
    }
    mark.turn(1);
}

// Heli_Made is set before the loop, so the three are made once, on the first step in that room.
// Routes are numbered 1 to 3 in the order of the pads, so reordering helipads would send
// helicopters from the wrong spots.
void obj_AI_Carrier::launch_helicopters()
{
    if (Heli_Made || !game().in_room(rm_lvl_1_2)) {
        return;
    }
    Heli_Made = true;
    int route = 0;
    for (const Point pad : helipads) {
        game().create<obj_Helicopter>(position() + pad, ++route);
    }
}

// Tutorial_Message_Sent is set when the alarm is started and not when the hint appears. Otherwise
// each step would set the alarm back to its full delay and it would never ring.
void obj_AI_Carrier::offer_hint()
{
    if (!Tutorial_Message_Sent && game().in_room(rm_lvl_1_1) && game().phase() == Battle_Phase::Tactical &&
        !game().paused() && !game().info().Popup_Sent[HINT_ENEMY_CARRIER] &&
        !game().any<obj_Tutorial_Popup>()) {
        Tutorial_Message_Sent = true;
        alarm[hint_alarm] = hint_delay;
    }
}

// While a message is showing, the alarm sets itself again every 60 steps, so the hint is put off
// and not lost. The index is ignored: a second alarm on this object would also bring up the hint.
void obj_AI_Carrier::on_alarm(int /*index*/)
{
    if (game().any<obj_Incoming_Message>()) {
        alarm[hint_alarm] = hint_retry_delay;
    } else {
        point_out(*this, HINT_ENEMY_CARRIER, GUI_y(0.3));
    }
}

/// The player's carrier decides what happens when the two meet.
void obj_AI_Carrier::ram()
{
    // The hull moves on every step of ramming, so its marker has to be placed anew each time.
    if (is_ramming()) {
        place_marker(position() + ramming_marker_offset, ramming_marker_scale);
        ram_ahead(1);
    }
}

void obj_AI_Carrier::draw(Canvas& canvas)
{
    const Scale scale{hull_scale.x * Scale_Changer, hull_scale.y * Scale_Changer};
    // The pictures are turned half round, and the level's own angle is added to that.
    const double angle = 180 + My_Angle;
    // The shadow is the same sprite in black, drawn first so that the hull covers it.
    canvas.draw_sprite(*My_Sprite, position() + Point{g_xShadow, g_yShadow},
                       {.scale = {scale.x * g_Shadow_Scale, scale.y * g_Shadow_Scale},
                        .angle = angle,
                        .color = colors::black,
                        .alpha = g_Shadow_Dark});
    canvas.draw_sprite(*My_Sprite, position(), {.scale = scale, .angle = angle});

    // The airfield's second frame is laid over the first at the same scale and angle, and only
    // this layer is tinted red.
    if (My_Sprite == &spr_Airport_Small) {
        canvas.draw_sprite(*My_Sprite, position(),
                           {.frame = side_color_frame, .scale = scale, .angle = angle, .color = colors::red});
        draw_parked_planes(canvas, spr_Fighter_Enemy, airfield_rows, Plane_Line_Angle);
    } else if (My_Sprite != &spr_Oil_Rig) {
        draw_parked_planes(canvas, spr_Fighter_Enemy, deck_rows, Plane_Line_Angle);
    }
    panel.scr_Draw_Carrier_UI(canvas, *this);
}

/*
 * Runs the player's carrier on top of obj_Carriers, from its arrival to its sinking. While
 * Just_Created is set, step glides it to its station; afterwards a step handles damage, sinking,
 * returned points and ramming, in that order. These stages pass HP, Last_Turns_HP and End_Game to
 * one another, so their order matters. Drawing goes from the hull through the parked planes to the
 * panel on top.
 */
#include "units/carriers/carrier.hpp"

#include "assets.hpp"
#include "battlefield/board_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/data/balance.hpp"
#include "core/data/unit_types.hpp"
#include "units/target_markers.hpp"

namespace {

constexpr double marker_scale = 1.5;
constexpr double marker_angle = 275;
constexpr double shake_per_point = 0.5;
constexpr double strongest_shake = 10;
constexpr double ram_line_y = y_Half + y_Quad_Height;

constexpr double Plane_Line_Angle = 200;
// Shares of the deck's size from its centre. Rows fill in this order with four planes each, 20 in
// all, and the planes' angle alternates with the row's index, so reordering them changes the
// picture.
constexpr std::array<Point, 5> parking_rows{
    {{-0.05, -0.4}, {0.05, -0.4}, {0.15, -0.4}, {-0.29, -0.22}, {0.2, 0}}};

constexpr int shadow_frame = 1;

/// The scale at which a picture of any resolution covers the carrier.
Scale scale_of(const Sprite& picture, double factor = 1)
{
    // A picture twice as wide as spr_Carrier2 gets half the scale, so both cover the same deck.
    const double size = factor * spr_Carrier2.width / picture.width;
    return {obj_Carriers::hull_scale.x * size, obj_Carriers::hull_scale.y * size};
}

} // namespace

obj_Carrier::obj_Carrier(Point station) : obj_Carriers(Kind::obj_Carrier, Side::Player1)
{
    // Has to be set in the constructor, because the base on_create copies it into HP.
    HP_Total = Carrier_HP[Carrier_HP_Level];
    Start_Goal = station;
    Just_Created = true;
    wobble = Wobble(0.05, 0.25, 3);
    mark.Tactical_Target_Color = colors::red;
}

void obj_Carrier::on_create()
{
    // Attaches the marker that the lines below move and turn.
    obj_Carriers::on_create();
    place_marker(position(), marker_scale);
    Self_Target_Instance->image_angle = marker_angle;
    game().scr_RSound(snd_Ship_Move, 10, 0.01);
}

void obj_Carrier::scr_Carrier_Setup_Landing_Points()
{
    // This is 51.2 pixels left of the centre and 160 above it, beyond the hull's edge at 100.
    Full_Take_Off = deck_point({-0.32, -0.8});
    Take_Off = deck_point({-0.32, -0.7});
    Landing = deck_point({0.2, 0.4});
    Squad_Top = deck_point({-0.2, -0.26});
    Return = position() + Point{x_Quad_Width, 0.5 * y_Quad_Height};
}

void obj_Carrier::on_press_inside()
{
    if (!game().paused()) {
        Pressed = true;
    }
}

void obj_Carrier::on_release()
{
    // Not tied to the pause, so a press that began before one still ends.
    Pressed = false;
}

void obj_Carrier::step()
{
    if (!Just_Created) {
        react_to_damage();
        // Must come before end_battle_if_sunk, which sets End_Game. The other way round the loss
        // would not be counted; this way it counts once.
        fail_replay_if_sunk();
        end_battle_if_sunk();
        count_returned_point();
        ram();
    } else if (glide_to_station()) {
        // glide_to_station returns true in the step in which it arrives, so this runs once.
        place_marker(position(), marker_scale);
    }
    mark.turn(1);
}

void obj_Carrier::react_to_damage()
{
    // Compares with the last step's hit points, so it has to precede shake_screen_if_hit, which
    // overwrites them. Damage outside the live phase shakes the screen but is not counted.
    if (HP < Last_Turns_HP && game().phase() == Battle_Phase::Live) {
        game().current_level().count_carrier_damage();
    }
    shake_screen_if_hit(shake_per_point, strongest_shake);
    wobble.scr_Object_Shake_Step(*this, Start_Goal);
}

void obj_Carrier::fail_replay_if_sunk()
{
    if (HP <= 0 && !End_Game && !game().scr_Mission_True()) {
        game().current_level().scr_Objective_Lost();
    }
}

void obj_Carrier::ram()
{
    if (!is_ramming()) {
        return;
    }
    game().the<obj_Board_Controller>().Sudden_Death = true;
    ram_ahead(-1);
    place_marker(position(), marker_scale);

    obj_Carriers* const enemy = carrier_of(game(), Side::Player2);
    if (y <= ram_line_y && enemy != nullptr) {
        // The weaker one sinks, and a tie goes against the player.
        obj_Carriers& loser = enemy->HP < HP ? *enemy : *this;
        // The sinking itself follows when the loser next runs end_battle_if_sunk, which looks for
        // hit points at or below zero.
        loser.HP = 0;
    }
}

void obj_Carrier::draw(Canvas& canvas)
{
    draw_hull(canvas);
    draw_parked_planes(canvas, spr_Fighter, parking_rows, Plane_Line_Angle);
    panel.scr_Draw_Carrier_UI(canvas, *this);
}

void obj_Carrier::draw_hull(Canvas& canvas) const
{
    const auto draw_shadow = [&](const Sprite& picture, double darkness) {
        canvas.draw_sprite(picture, position() + Point{g_xShadow, g_yShadow},
                           {.frame = shadow_frame,
                            .scale = scale_of(picture, g_Shadow_Scale),
                            .color = colors::black,
                            .alpha = g_Shadow_Dark * darkness});
    };
    // The camera closes in on the deck in the squadron phase, which takes the finest picture.
    if (game().in_battle(Battle_Phase::Squadron)) {
        draw_shadow(spr_Carrier_512, 0.5);
        draw_shadow(spr_Big_Carrier, 0.25);
        canvas.draw_sprite(spr_Big_Carrier, position(), {.scale = scale_of(spr_Big_Carrier)});
    } else {
        draw_shadow(spr_Carrier2, 0.5);
        canvas.draw_sprite(spr_Carrier2, position(), {.scale = scale_of(spr_Carrier2)});
    }
}

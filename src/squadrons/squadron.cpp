/*
 * Takes one round from drawing a path to launching the aircraft. Once the overlay alarm has gone
 * off, step() feeds the held finger to trace(), which adds points until the finger lifts or the
 * fuel is used up. scr_Path_Finish() judges the path, and a press on the button copies it into the
 * route and starts the Live phase. From then on step() launches the deck list wave by wave, with
 * Taking_Off holding back each new wave until the last has cleared it.
 */
#include "squadrons/squadron.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "core/data/balance.hpp"
#include "platform/canvas.hpp"
#include "squadrons/hud/threats.hpp"
#include "squadrons/pre_squad.hpp"
#include "squadrons/redraw_handle.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/carriers/carrier.hpp"

namespace {

constexpr int overlay_alarm = 0;
constexpr int can_press_alarm = 1;

/// Long enough for the camera to zoom back out.
constexpr int overlay_delay = 20;
constexpr int rest_after_drawing = 20;

constexpr double Minimum_Distance = 300;
constexpr double point_spacing = 0.5 * x_Quad_Width;
constexpr double danger_pitch = 0.7;
constexpr int green_flash_steps = 4;
constexpr double green_flash_alpha_a_step = 0.33;
constexpr double radar_depth = -20;

} // namespace

void obj_Squadron::on_create()
{
    const auto& carrier = game().the<obj_Carrier>();
    depth = radar_depth;
    take_off = carrier.Take_Off;
    path = Flight_Path(take_off);
    set_position(carrier.position());
    scr_Initialize_Squad_Target(game());

    deck = game().the<obj_Turn_Controller>().Current_Pre_Squad;
    Has_Bombers = deck && deck->has_bombers();
    game().battle().g_Radar_Overlay_On = true;
    Redraw_Button_ID = &game().create<obj_Circle_Button>(take_off + Point{0, y_Quad_Height}, *this);
    alarm[overlay_alarm] = overlay_delay;
}

void obj_Squadron::on_alarm(int index)
{
    if (index == overlay_alarm) {
        Overlay_On = true;
    } else {
        Can_Press = true;
    }
}

void obj_Squadron::on_press()
{
    if (game().phase() == Battle_Phase::Deploy && Overlay_On && Path_OK &&
        deployment_button.contains(game().pointer().gui)) {
        deploy();
    }
}

void obj_Squadron::on_release()
{
    if (Path_Is_Drawing && Overlay_On) {
        scr_Path_Finish();
        Can_Press = false;
        alarm[can_press_alarm] = rest_after_drawing;
    }
}

void obj_Squadron::step()
{
    // A shell still in the air can end the battle while the radar is up.
    if (game().phase() != Battle_Phase::Deploy) {
        Overlay_On = false;
        // An overlay alarm still running would otherwise bring the radar up after the phase has
        // ended.
        alarm[overlay_alarm] = alarm_off;
    }
    // take_fresh_press() uses up the press, so it must stay the last test. Asked earlier, it would
    // lose a press made while Can_Press is down.
    if (Overlay_On && Can_Press && Redraw_Button_ID->take_fresh_press()) {
        start_over();
    }
    if (Overlay_On && game().pointer().held) {
        Path_Too_Short = false;
        if (Path_Is_Drawing && Can_Press) {
            trace(game().pointer().gui);
        }
    }
    if (Overlay_On && Has_Bombers) {
        scr_Squad_Target_Step(game(), Current_Squad_Target_Number);
    }
    // Taking_Off falls when an aircraft of the wave finishes its climb or is shot down during it.
    if (game().phase() == Battle_Phase::Live && Deploying_Aircraft && !Taking_Off && !All_Deployed) {
        launch_next_wave();
    }
    if (All_Deployed && !Deploying_Aircraft && Aircraft_Count == 0) {
        destroy();
    }
}

void obj_Squadron::draw_gui(Canvas& canvas)
{
    if (Overlay_On) {
        radar.draw(canvas, *this);
        Redraw_Button_ID->Draw_Alpha = radar.darkness();
    }
    if (Green_Flash > 0) {
        // The flash is counted down by drawing: its alpha is 1.32, 0.99, 0.66 and 0.33 over four
        // frames.
        canvas.fill_rectangle(whole_screen, {colors::green, green_flash_alpha_a_step * Green_Flash--});
    }
}

void obj_Squadron::start_over()
{
    scr_Initialize_Squad_Target(game());
    Current_Squad_Target_Number = 1;
    path = Flight_Path(take_off);
    Path_Is_Drawing = true;
    Path_OK = false;
}

void obj_Squadron::trace(Point finger)
{
    // The handle is carried along before the tests below, so it follows the finger even where no
    // point is taken.
    Redraw_Button_ID->carry();
    if (finger.y >= board_frame.bottom) {
        return;
    }
    In_Takeoff_Zone = distance(position(), finger) <= take_off_zone_radius;
    if (In_Takeoff_Zone) {
        return;
    }
    // While the index is 0 or 1 a point is taken at any spacing, without a beep or a fuel check.
    if (path.i() <= 1) {
        path.scr_Add_Point_To_Squadron_Path(game(), finger);
    } else if (distance(path.points().back().at, finger) > point_spacing) {
        path.scr_Add_Point_To_Squadron_Path(game(), finger);
        game().play_if_sound_on(snd_Radar_Beep,
                                {.pitch = path.points().back().Safe_Point ? 1 : danger_pitch});
        if (path.Path_Distance() > g_Fuel_Distance) {
            // This clears Path_Is_Drawing, so lifting the finger afterwards does not finish the
            // path a second time.
            scr_Path_Finish();
        }
    }
}

void obj_Squadron::scr_Path_Finish()
{
    const auto* const carrier = game().first<obj_Carrier>();
    // The length is judged before the homeward points are added, so they cannot make a short path
    // long enough.
    Path_OK = carrier != nullptr && path.Path_Distance() > Minimum_Distance;
    Path_Too_Short = !Path_OK;
    if (Path_OK) {
        const Point last = path.points().back().at;
        // The way home is half a square towards the carrier's Return point, then a spot one square
        // to the right of the carrier, then its centre. All three are worked out before the first
        // is added.
        for (const Point homeward : {moved(last, bearing(last, carrier->Return), point_spacing),
                                     position() + Point{x_Quad_Width, 0}, position()}) {
            path.scr_Add_Point_To_Squadron_Path(game(), homeward);
        }
    }
    Path_Is_Drawing = false;
    Green_Flash = green_flash_steps;
    Redraw_Button_ID->lock_at_rest();
}

void obj_Squadron::deploy()
{
    game().play_if_sound_on(snd_Beep_Radio);
    // The last point, the carrier's centre, is only drawn: the aircraft land by themselves.
    for (int k = 0; k < path.i(); ++k) {
        route.points.push_back(path.points()[k].at);
    }
    Deploying_Aircraft = true;
    Overlay_On = false;

    auto& turns = game().the<obj_Turn_Controller>();
    turns.Player1_Deployed = true;
    // step() launches nothing before the Live phase, so the route must be complete by now.
    turns.begin_phase(Battle_Phase::Live);
}

// A wave is one rank of fighters, or one bomber.
void obj_Squadron::launch_next_wave()
{
    if (!deck || Pre_Squad_i >= deck->Aircraft_i()) {
        deck.destroy();
        return;
    }
    const Deck_Entry first = deck->Aircraft[Pre_Squad_i];
    const auto flies_along = [&first](const Deck_Entry& entry) {
        return first.Aircraft_Type == Kind::obj_Fighter && entry.Aircraft_Type == Kind::obj_Fighter &&
               entry.Aircraft_Row == first.Aircraft_Row;
    };
    // At least one entry goes each time. Two fighters of row 1, a bomber and a fighter of row 2
    // make waves of 2, 1 and 1, and Pre_Squad_i moves from 0 to 2, 3 and 4.
    do {
        const Deck_Entry& entry = deck->Aircraft[Pre_Squad_i++];
        scr_Deploy_Aircraft(*this, entry.Aircraft_Type, Side::Player1, entry.Aircraft_Row,
                            entry.Aircraft_Column, entry.deck_point);
    } while (Pre_Squad_i < deck->Aircraft_i() && flies_along(deck->Aircraft[Pre_Squad_i]));
    Taking_Off = true;
}

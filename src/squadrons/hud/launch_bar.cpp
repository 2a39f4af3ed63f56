/*
 * Runs the buttons of the squadron phase, where ready points are turned into aircraft.
 * obj_Battle_UI creates two buying buttons and a counter, which draw only while they are active
 * and the bar exists and is visible. A purchase moves points from the carrier into Fighter_Count,
 * and scr_Button_Flyup_Effect later takes one aircraft off that count and sends up a ghost.
 * Derived step methods call the base step first, because it settles Active for that step. Tutorial
 * hints are scheduled from the steps and shown by an alarm.
 */
#include "squadrons/hud/launch_bar.hpp"

#include "assets.hpp"
#include "battlefield/board.hpp"
#include "campaign/level_record.hpp"
#include "core/data/balance.hpp"
#include "core/game_info.hpp"
#include "core/rooms.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "squadrons/pre_squad.hpp"
#include "units/aircraft/helicopter.hpp"
#include "units/carriers/carrier.hpp"

#include <string>

namespace {

constexpr int hint_alarm = 0;
constexpr int fighter_hint_delay = 3;
constexpr int bomber_hint_delay = 30;
constexpr int deploy_hint_delay = 10;

constexpr int activation_delay = 10;
constexpr int blink_phase = 15;
constexpr double bar_depth = -2;

constexpr int pressed_frame = 1;
constexpr int locked_frame = 2;
constexpr double cost_label_offset = 226;

constexpr double ghost_alpha = 0.5;
constexpr int ghost_steps = 15;
constexpr double ghost_lift = 3;

} // namespace

void obj_Battle_UI::on_create()
{
    Draw_Alpha = Final_Alpha;
    Fade_Step = 1.0 / 15;
    game().create<obj_Fighter_Button>({x_GUI_Left, g_Battle_UI_Height});
    game().create<obj_Bomber_Button>({x_GUI_End, g_Battle_UI_Height});
    game().create<obj_Ready_Counter>({x_GUI_Half, g_Battle_UI_Height});
}

void obj_Battle_UI::step()
{
    // The fade advances only once Disappearing is set, and the bar goes when scr_Fade_Away reports
    // true.
    if (Disappearing && scr_Fade_Away()) {
        destroy();
    }
}

Launch_Bar_Control::Launch_Bar_Control(const Sprite& sprite, Hint hint, double hint_offset)
    : hint(hint), hint_offset(hint_offset)
{
    shown_sprite = &sprite;
    on_gui_layer = true;
    depth = bar_depth;
}

void Launch_Bar_Control::on_alarm(int /*index*/)
{
    scr_Tutorial_Popup(game(), hint, {x + hint_offset, y}, GUI_y(0.6));
}

void Launch_Bar_Control::step()
{
    // Any other phase resets the countdown, so each squadron phase begins with the full delay.
    if (game().phase() != Battle_Phase::Squadron) {
        Active = false;
        Active_Timer = 0;
        return;
    }
    // The timer runs only while the control is inactive, and the tenth step in a row activates it.
    if (!Active && ++Active_Timer == activation_delay) {
        Active = true;
        Active_Timer = 0;
    }
    if (Active) {
        fade();
    }
}

bool Launch_Bar_Control::is_shown() const
{
    const auto* const bar = game().first<obj_Battle_UI>();
    return Active && bar != nullptr && bar->visible;
}

void Launch_Bar_Control::schedule_hint(int delay)
{
    if (!Tutorial_Message_Sent && game().phase() == Battle_Phase::Squadron &&
        !game().info().Popup_Sent[hint] && !game().any<obj_Tutorial_Popup>()) {
        // Callers ask again on every step while their condition holds. Setting this flag at
        // scheduling time, not when the popup appears, keeps them from restarting the alarm.
        Tutorial_Message_Sent = true;
        alarm[hint_alarm] = delay;
    }
}

Launch_Button::Launch_Button(const Sprite& sprite, int cost, Hint hint, double inward)
    : Launch_Bar_Control(sprite, hint, inward * UI_x(0.15)), Ready_Cost(cost), inward(inward)
{
}

void Launch_Button::scr_Button_Flyup_Effect()
{
    // Nothing here checks that an aircraft is left, so the caller must make sure that
    // Fighter_Count is above zero.
    --Fighter_Count;
    ++Replica_Count;
    // Each ghost since the last live phase starts one pixel further left and 0.01 deeper than the
    // one before, so that they do not coincide.
    auto& ghost =
        game().create<obj_Replica_Button>({x - Replica_Count, y}, *shown_sprite, inward * UI_x(0.27));
    ghost.depth = depth + 0.01 * Replica_Count;
}

void Launch_Button::step()
{
    Launch_Bar_Control::step();
    // This must follow the base step, which may just have activated the button. While the deck is
    // full the countdown keeps restarting, so once there is room the button returns within ten
    // steps.
    if (const auto* const deck = game().first<obj_Pre_Squad>(); deck != nullptr && deck->Squad_Full) {
        Active = false;
    }
    if (game().phase() == Battle_Phase::Live) {
        Replica_Count = 0;
    }
}

void Launch_Button::on_press_inside()
{
    if (Active && !Locked && !game().paused()) {
        // The button looks pressed even when the purchase fails; the sound is kept for a purchase
        // that succeeds.
        Pressed = true;
        if (buy()) {
            game().play_if_sound_on(snd_Click_Takeoff);
        }
    }
}

void Launch_Button::on_right_press()
{
    // The position is tested here against the press area. A right press buys without the pressed
    // look or the sound.
    if (Active && !Locked && press_area().contains(game().pointer().gui)) {
        buy();
    }
}

void Launch_Button::draw_gui(Canvas& canvas)
{
    if (!is_shown()) {
        return;
    }
    const int frame = Locked ? locked_frame : static_cast<int>(Pressed);
    canvas.draw_sprite(*shown_sprite, position(), {.frame = frame, .alpha = Draw_Alpha});
    canvas.draw_text(
        std::to_string(Ready_Cost), {x + inward * cost_label_offset, y - 5},
        centered({.font = Normal30, .color = Locked ? colors::grey : colors::white, .alpha = Draw_Alpha}));
}

bool Launch_Button::buy()
{
    auto* const carrier = game().first<obj_Carrier>();
    // Testing before subtracting keeps Ready from going below zero. A balance equal to the cost is
    // enough and leaves 0.
    if (carrier == nullptr || carrier->Ready < Ready_Cost) {
        return false;
    }
    carrier->Ready -= Ready_Cost;
    ++Fighter_Count;
    return true;
}

obj_Fighter_Button::obj_Fighter_Button()
    : Launch_Button(spr_Fighter_Button, Fighter_Ready_Cost, HINT_FIGHTERS, 1)
{
}

void obj_Fighter_Button::step()
{
    Launch_Button::step();
    // Once set, the lock holds for the life of the button, even if the objective changes
    // afterwards.
    Locked = Locked || game().is_current_level(Level_Kind::obj_lvl_1_1) ||
             game().current_level().Current_Objective == OBJECTIVE_NO_FIGHTERS;
    // Waiting for the other hint to have been sent keeps the two in order.
    if (game().in_room(rm_lvl_1_2) && game().info().Popup_Sent[HINT_AIR_ASSAULT]) {
        schedule_hint(fighter_hint_delay);
    }
}

obj_Bomber_Button::obj_Bomber_Button() : Launch_Button(spr_Bomber_Button, Bomber_Ready_Cost, HINT_BOMBERS, -1)
{
}

void obj_Bomber_Button::step()
{
    Launch_Button::step();
    // Unlike the fighter's lock this is worked out afresh on each step, so the button opens as
    // soon as no helicopter is left.
    Locked = game().is_current_level(Level_Kind::obj_lvl_1_2) && game().any<obj_Helicopter>();
    if (game().in_room(rm_lvl_1_1) && game().info().Popup_Sent[HINT_ENEMY_CARRIER]) {
        schedule_hint(bomber_hint_delay);
    }
}

obj_Ready_Counter::obj_Ready_Counter() : Launch_Bar_Control(spr_Ready_Counter, HINT_DEPLOY_SQUADRON, 0) {}

void obj_Ready_Counter::on_press_inside()
{
    Pressed = Active;
}

void obj_Ready_Counter::step()
{
    Launch_Bar_Control::step();
    // With no points the counter cycles through 0 to 29 and the button is lit from 15 on, giving
    // equal halves. Any points hold it at 0, unlit.
    Blink_Counter = ready_points() > 0 ? 0 : (Blink_Counter + 1) % (2 * blink_phase);
    if (game().in_room(rm_lvl_1_1) && ready_points() == 0 && game().pointer().pressed) {
        schedule_hint(deploy_hint_delay);
    }
}

void obj_Ready_Counter::draw_gui(Canvas& canvas)
{
    if (!is_shown()) {
        return;
    }
    const bool lit = Pressed || Blink_Counter >= blink_phase;
    canvas.draw_sprite(*shown_sprite, position(), {.frame = lit ? pressed_frame : 0, .alpha = Draw_Alpha});
    // The cast drops fractions: 2.7 points read as 2, and 0.5 reads as 0 although the button does
    // not blink yet.
    canvas.draw_text(std::to_string(static_cast<int>(ready_points())), position(),
                     centered({.font = Normal45, .alpha = Draw_Alpha, .fit_width = 110}));
}

double obj_Ready_Counter::ready_points() const
{
    const auto* const carrier = game().first<obj_Carrier>();
    return carrier != nullptr ? carrier->Ready : 0;
}

obj_Replica_Button::obj_Replica_Button(const Sprite& sprite, double label_offset) : label_offset(label_offset)
{
    shown_sprite = &sprite;
    image_opacity = ghost_alpha;
}

void obj_Replica_Button::step()
{
    // The rise speeds up: 5 pixels in the first step, then 8, then 11. The opacity falls evenly
    // from 0.5 and runs out after about fifteen steps.
    y -= Upward_Velocity;
    Upward_Velocity += ghost_lift;
    image_opacity -= ghost_alpha / ghost_steps;
    if (image_opacity <= 0 || game().phase() == Battle_Phase::Live) {
        destroy();
    }
}

void obj_Replica_Button::draw_gui(Canvas& canvas)
{
    draw_image(canvas);
    canvas.draw_text("+1", {x + label_offset, y}, centered({.font = Normal30, .alpha = image_opacity}));
}

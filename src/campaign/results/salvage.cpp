/*
 * Animates what the results screen hands over: scrap flying to a counter or to the factory's
 * corner, guns flying to their slots, and the factory's store counting up. The flying pieces share
 * Flying_Salvage::fly(), which moves them once per step and reports arrival; each subclass decides
 * what arrival means. Scrap disappears with a sound, while a gun stays in its slot and later takes
 * its alpha from obj_Match_Ender.
 */
#include "campaign/results/salvage.hpp"

#include "assets.hpp"
#include "campaign/results/match_ender.hpp"
#include "campaign/results/results_style.hpp"
#include "campaign/results/reward_icons.hpp"
#include "core/ui/fader.hpp"
#include "core/ui/plate.hpp"
#include "units/weapons/guns.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr double strongest_pull = 100;
constexpr double scrap_pull_growth = 2;
constexpr double factory_first_pull = 10;
constexpr double factory_corner_start = 0.9; ///< Of the screen, both across and down.

constexpr double gun_spin = -5;
constexpr int gun_settling_steps = 30;
constexpr double gun_scale = 0.3;
constexpr double gun_slot_scale = 0.6;

constexpr int factory_count_step = 5;
constexpr double factory_fade_step = 0.1;
constexpr Point factory_place{x_Right - 66, y_Bottom - 80};

} // namespace

Flying_Salvage::Flying_Salvage(Point goal, double first_pull, double pull_growth)
    : goal(goal), Suck_Speed(first_pull), pull_growth(pull_growth)
{
    depth = results_effect_depth;
}

void Flying_Salvage::on_create()
{
    // Chosen once and kept for the whole flight. The pull grows to 100, well above the 30 at most
    // here, so each step at full pull brings the piece at least 70 pixels closer until it arrives.
    const double flight_speed = game().effects_random.real(5, 30);
    own_flight = moved({}, game().effects_random.real(0, 360), flight_speed);
}

bool Flying_Salvage::fly()
{
    const Point flung = position() + own_flight;
    // Grows before it is used: scrap with a first pull of 1 is drawn by 3, 5, 7 and so on,
    // reaching 100 on the 50th step.
    Suck_Speed = std::min(Suck_Speed + pull_growth, strongest_pull);
    const bool arrives = distance(flung, goal) <= Suck_Speed;
    // Landing exactly on the goal once it is within reach keeps the piece from overshooting and
    // circling it.
    set_position(arrives ? goal : moved(flung, bearing(flung, goal), Suck_Speed));
    return arrives;
}

obj_Scrap_Salvage::obj_Scrap_Salvage(Point counter, double first_pull)
    : Flying_Salvage(counter, first_pull, scrap_pull_growth)
{
    shown_sprite = &spr_Build_Scrap;
}

void obj_Scrap_Salvage::on_create()
{
    // Without this call the piece would have no flight of its own.
    Flying_Salvage::on_create();
    Random& random = game().effects_random;
    image_frame = random.integer(0, shown_sprite->frames - 1);
    image_scale = random.real(0.1, 0.5);
    spin = random.real(-15, 15);
}

void obj_Scrap_Salvage::step()
{
    // Home was set on the step before, so the piece is removed one step after it is caught.
    if (Home) {
        game().play_if_sound_on(snd_Scrap);
        destroy();
    } else {
        Home = is_caught(fly());
        image_angle = wrap_angle(image_angle + spin);
    }
}

obj_Scrap_Factory_Salv::obj_Scrap_Factory_Salv() : obj_Scrap_Salvage({x_Right, y_Bottom}, factory_first_pull)
{
}

bool obj_Scrap_Factory_Salv::is_caught(bool /*on_goal*/) const
{
    // Ignores the exact goal: the piece is caught as soon as it is in the last tenth of the screen
    // both across and down.
    return x > x_Right * factory_corner_start && y > y_Bottom * factory_corner_start;
}

void obj_Gun_Salvage::step()
{
    if (Home) {
        return;
    }
    image_angle += gun_spin;
    Home = fly();
    if (Home) {
        image_angle = 0;
        alarm[settle_alarm] = gun_settling_steps + 1;
    }
}

void obj_Gun_Salvage::draw(Canvas& canvas)
{
    const auto* const results = game().first<obj_Match_Ender>();
    // Until the alarm has settled it, a landed gun stays opaque unless the results are already
    // disappearing. After that it follows their alpha.
    const double alpha =
        results != nullptr && (settled || results->Disappearing) ? results->Mode2_Draw_Alpha : 1;
    if (Home) {
        canvas.draw_sprite(spr_Salvage_Slot, position(), {.scale = gun_slot_scale, .alpha = alpha});
    }
    canvas.draw_sprite(scr_Whats_The_Sprite(Gun), position(),
                       {.scale = gun_scale, .angle = image_angle, .alpha = alpha});
}

void Factory_Corner::step(bool shown)
{
    // Stops at the share: 34 is counted as 5, 10 and so on to 30, then 34. The count runs even
    // while the corner is hidden.
    Scrap_Factory_Write = std::min(Scrap_Factory_Write + factory_count_step, Factory_Scrap);
    Scrap_Factory_Alpha =
        scr_Fade_Controller(1, Scrap_Factory_Alpha, factory_fade_step, shown && Factory_Scrap > 0);
}

void Factory_Corner::draw(Canvas& canvas) const
{
    const double alpha = Scrap_Factory_Alpha;
    if (alpha <= 0) {
        return;
    }
    constexpr double digit_width = 23;
    const std::string store = std::to_string(Pre_Factory_Scrap + Scrap_Factory_Write);
    // Room for at least three digits keeps the plate from being too narrow for small stores.
    // Longer numbers push the icon and the plate's left edge further left, while the right edge
    // stays put.
    const double width = digit_width * static_cast<double>(std::max<std::size_t>(store.size(), 3));
    const Point number = factory_place - Point{56 + width / 2, 0};
    const Point icon = number - Point{width / 2 + 26, 0};

    const Rect plate{icon.x - 34, factory_place.y - 52, x_Right - 16, factory_place.y + 52};
    draw_plate(canvas, plate, {plate_steel, alpha}, UI_WhitishBlue);
    canvas.draw_sprite(spr_Factory_Icon, factory_place, {.scale = 0.65, .alpha = alpha});
    draw_reward_icon(canvas, Reward_Kind::Scrap, icon, {.alpha = alpha});
    draw_shadowed_text(canvas, store, number, {.font = Normal20, .color = UI_Whitish, .alpha = alpha});
}

void fling_scrap_from_screen_edges(Game& game, Point counter)
{
    const auto any_height = [&game] { return game.effects_random.real(y_Top, y_Bottom); };
    for (const Point start :
         {Point{x_Left, any_height()}, Point{x_Left, any_height()}, Point{x_Right, any_height()},
          Point{x_Right, any_height()}, Point{game.effects_random.real(x_Left, x_Right), y_Top},
          Point{x_Left, y_Bottom}}) {
        game.create<obj_Scrap_Salvage>(start, counter);
    }
}

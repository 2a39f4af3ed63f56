/*
 * Fills a gauge with the EXP earned in a battle and announces a promotion once it has filled. The
 * caller advances it with fill and shows it with draw, which also moves the promotion's ghost
 * along.
 */
#include "campaign/results/experience_bar.hpp"

#include "campaign/results/results_style.hpp"
#include "core/data/tech_tree.hpp"
#include "core/data/texts.hpp"
#include "core/ui/plate.hpp"
#include "hub/progress.hpp"

#include <algorithm>

namespace {

constexpr double filling_steps = 60;
constexpr Size bar_size{540, 56};

constexpr double ghost_growth = 0.07;
constexpr double ghost_fades_from = 3;
constexpr double ghost_fade = 0.1;

} // namespace

Experience_Bar::Experience_Bar(int command_level, int EXP, int earned)
    : Command_Level(command_level), EXP_Total(EXP + earned), EXP_Counter(EXP),
      EXP_Step(earned / filling_steps)
{
}

bool Experience_Bar::promotes() const
{
    // Judged by the final total, so this is true from the start; draw waits for the counter before
    // it says so.
    return Command_Level < highest_command_level && scr_XP_Command_Level(EXP_Total) > Command_Level;
}

void Experience_Bar::fill()
{
    EXP_Counter = std::min<double>(EXP_Counter + EXP_Step, EXP_Total);
}

void Experience_Bar::draw(Canvas& canvas, Point center, std::string_view label, double alpha)
{
    // The level is still the old one, so EXP beyond its end keeps the bar full.
    const double share = std::clamp(scr_EXP_Percent(Command_Level, EXP_Counter) / 100, 0.0, 1.0);
    draw_gauge(canvas, Rect::around(center, bar_size.width, bar_size.height), share,
               {mix(UI_Blue, colors::green, share), alpha * 0.8}, UI_WhitishBlue);

    if (EXP_Counter >= EXP_Total && promotes()) {
        label = texts::promotion;
        draw_promotion_ghost(canvas, center, alpha);
    }
    draw_shadowed_text(canvas, label, center, {.font = Normal20, .alpha = alpha});
}

void Experience_Bar::draw_promotion_ghost(Canvas& canvas, Point center, double alpha)
{
    if (Promotion_Alpha <= 0) {
        return;
    }
    canvas.draw_text(
        texts::promotion, center,
        centered({.font = Normal20, .alpha = alpha * Promotion_Alpha / 2, .scale = 1 + Promotion_Scaleup}));
    Promotion_Scaleup += ghost_growth;
    // The ghost starts to fade once it is past four times its normal size, 1 + 3.
    if (Promotion_Scaleup > ghost_fades_from) {
        Promotion_Alpha -= ghost_fade;
    }
}

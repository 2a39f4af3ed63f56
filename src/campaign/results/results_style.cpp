/*
 * Draws the labels that the results pages share: text over a shadow, and rows that put a name and
 * an icon beside a counter.
 */
#include "campaign/results/results_style.hpp"

#include "campaign/results/reward_icons.hpp"
#include "core/data/texts.hpp"
#include "core/ui/plate.hpp"

namespace {

constexpr Size row_size{550, 74};

} // namespace

void draw_shadowed_text(Canvas& canvas, std::string_view text, Point at, const Text_Style& style)
{
    // Copied from the style, so the shadow keeps the text's size and alpha and fades with it.
    Text_Style shadow = centered(style);
    shadow.color = colors::black;
    canvas.draw_text(text, at + Point{2, 2}, shadow);
    canvas.draw_text(text, at, centered(style));
}

void draw_caption(Canvas& canvas, std::string_view text, Point counted, double alpha)
{
    // The well is centred on the screen whatever the counter's x. For a counter at 510 the icon
    // stands at 370 and the name ends at 338.
    draw_well(canvas, Rect::around({x_Half, counted.y}, row_size.width, row_size.height), alpha);
    canvas.draw_text(text, counted + caption_icon_offset - Point{32, 0},
                     {.font = Normal20,
                      .color = UI_Whitish,
                      .alpha = alpha,
                      .align = Align::Right,
                      .vertical_align = Vertical_Align::Middle});
}

void draw_reward_caption(Canvas& canvas, Reward_Kind kind, Point counter, double alpha)
{
    // Kinds other than scrap and oil get the name of experience, so a Weapon needs draw_caption()
    // instead.
    const char* const name = kind == Reward_Kind::Scrap ? texts::scrap
                             : kind == Reward_Kind::Oil ? texts::oil_earned
                                                        : texts::exp_earned;
    draw_caption(canvas, name, counter, alpha);
    draw_reward_icon(canvas, kind, counter + caption_icon_offset, {.alpha = alpha});
}

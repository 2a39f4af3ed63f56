/*
 * Draws whichever page Mode selects. The promotion and the closing message replace the whole
 * picture; the other pages share a shade, the box and a banner, and add their own content.
 * Draw_Alpha governs the box and what fades with it, while Mode2_Draw_Alpha lets the rewards of a
 * mission appear later. Counters, wreck icons and the OK button are objects of their own and not
 * drawn here. The rank is read from the player at each draw, which gives the old rank only until
 * the commit.
 */
#include "assets.hpp"
#include "campaign/results/match_ender.hpp"
#include "campaign/results/results_style.hpp"
#include "core/data/texts.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/plate.hpp"
#include "hub/progress.hpp"

namespace {

constexpr Point banner_place{x_Half, y_Top + 125};
constexpr Point box_place{x_Half, 680};
constexpr Point title_place{x_Half, 295};
constexpr Point notice_place{x_Half, 420};
constexpr Point mission_bar_place{x_Half, 695};
// The bar takes the height of the single counter, which is not created when the reward is
// experience.
constexpr Point replay_bar_place{x_Half, single_reward_place.y};
constexpr Point promotion_popup_place{x_Half, 600};
constexpr Rect sunk_well{52, 250, 698, 664};
constexpr Rect lost_well{52, 680, 698, 1124};
constexpr Point missed_star_place{x_Half, 680};
constexpr Point verdict_place{x_Half, 860};
constexpr Point wreck_place{x_Half, 480};
constexpr Point insignia_place{x_Half, 620};
constexpr Rect privileges_well{80, 745, 670, 950};

constexpr int hollow_star = 1;
constexpr double battle_shade = 0.55;
constexpr Color promotion_gold{255, 210, 87};

// Each caller gets a style of its own and may alter it, as draw_objective() does to turn the
// verdict red.
Text_Style paragraph(double alpha, double width = UI_x(0.8))
{
    return {.font = Normal20, .color = UI_Whitish, .alpha = alpha, .wrap_width = width, .line_spacing = 40};
}

void draw_title(Canvas& canvas, std::string_view title, double alpha)
{
    draw_shadowed_text(canvas, title, title_place,
                       {.font = Normal30, .color = UI_WhitishBlue, .alpha = alpha});
}

// Takes no alpha: the pages that use it appear at full strength, along with the flash from
// close_rewards().
void draw_promotion_backdrop(Canvas& canvas, Scale scale)
{
    canvas.draw_sprite(spr_Promotion_BG, {x_Left, y_Top}, {.scale = scale});
}

/// A label of the promotion page, with its lines beside it.
void draw_privilege(Canvas& canvas, std::string_view label, std::string_view lines, double y)
{
    // Labels end at this x and their lines begin 16 to the right of it, so the two columns meet
    // along one edge whatever their lengths.
    constexpr double middle = 400;
    canvas.draw_text(label, {middle, y}, {.font = Normal12, .color = UI_WhitishBlue, .align = Align::Right});
    canvas.draw_text(lines, {middle + 16, y}, {.font = Normal12, .line_spacing = 46});
}

} // namespace

void obj_Match_Ender::draw(Canvas& canvas)
{
    if (Mode == Results_Page::Closing_Message) {
        draw_promotion_backdrop(canvas, {1, 1.1});
    } else if (Mode == Results_Page::Promotion) {
        draw_promotion(canvas);
    } else {
        // The shade follows the box: 0.55 * 0.9 = 0.495 on a mission and 0.55 on a replay.
        canvas.fill_rectangle(home_view, {colors::black, battle_shade * Draw_Alpha});
        canvas.draw_sprite(spr_Results_Box, box_place, {.alpha = Draw_Alpha});
        draw_banner(canvas);
        // A mission lost without a consolation matches none of these branches once it has left the
        // summary. Its fade has begun by then, and only the empty box is left to vanish.
        if (Mode == Results_Page::Summary) {
            draw_summary(canvas);
        } else if (!Miss_True) {
            draw_objective(canvas);
            draw_replay_rewards(canvas);
        } else if (player_won()) {
            draw_salvage(canvas);
        } else if (rewards.Consolation_Scrap) {
            draw_consolation(canvas);
        }
    }
    // Drawn after the page, whichever it is, so that the page does not cover it.
    factory_corner.draw(canvas);
}

void obj_Match_Ender::draw_banner(Canvas& canvas) const
{
    // A mission goes by the winner, a replay by its objective alone, so a replay that was won can
    // still show the defeat banner.
    if (Miss_True ? player_won() : rewards.objective_met()) {
        // Shown at the same alpha as the box, so that both vanish together.
        canvas.draw_sprite(spr_Victory_Banner, banner_place, {.alpha = Draw_Alpha});
    } else if (!Miss_True || Mode == Results_Page::Summary || rewards.Consolation_Scrap) {
        // After the summary, a lost mission keeps this banner only if there is a consolation to
        // show beneath it.
        canvas.draw_sprite(spr_Defeat_Banner, banner_place, {.alpha = Draw_Alpha});
    }
}

void obj_Match_Ender::draw_summary(Canvas& canvas) const
{
    if (player_won()) {
        draw_well(canvas, sunk_well, Draw_Alpha);
        draw_well(canvas, lost_well, Draw_Alpha);
        // Only the headings are drawn here. The wrecks below them are separate objects, one layer
        // in front of the page.
        Parade::draw_headings(game(), canvas);
    } else {
        canvas.draw_sprite(spr_Defeat_Wreck, wreck_place, {.alpha = Draw_Alpha});
        // Neither line is given Draw_Alpha. That works because run_summary() leaves this page
        // before any fade begins.
        draw_shadowed_text(canvas, texts::battle_was_lost, {x_Half, 800},
                           {.font = Normal30, .color = UI_Whitish});
        draw_shadowed_text(canvas, texts::replay_to_get_ahead, {x_Half, 930}, paragraph(1));
    }
}

void obj_Match_Ender::draw_salvage(Canvas& canvas)
{
    // Stays at 0 while the OK button is locked, so the text comes in only after the wrecks have
    // burst.
    const double alpha = Mode2_Draw_Alpha;
    draw_title(canvas, texts::salvage, alpha);
    draw_reward_caption(canvas, Reward_Kind::Scrap, mission_scrap_place, alpha);
    if (rewards.Dropped_Guns.empty()) {
        canvas.draw_text(texts::no_guns_salvaged, {x_Half, 900},
                         centered({.font = Normal20, .color = colors::light_grey, .alpha = alpha * 0.6}));
    }
    if (Display_EXP_Bar) {
        // Names the rank held before the battle, since the commit is still to come while the bar
        // fills.
        const std::string rank = texts::command_level + std::to_string(game().player1().Command_Level);
        experience_bar.draw(canvas, mission_bar_place, rank, alpha);
    }
}

void obj_Match_Ender::draw_consolation(Canvas& canvas) const
{
    draw_shadowed_text(canvas, texts::take_this_and_continue, notice_place, paragraph(Mode2_Draw_Alpha));
    draw_reward_caption(canvas, Reward_Kind::Scrap, single_reward_place, Mode2_Draw_Alpha);
    draw_caption(canvas, texts::guns, consolation_gun_place, Mode2_Draw_Alpha);
}

void obj_Match_Ender::draw_objective(Canvas& canvas) const
{
    // A replay has no summary before it and opens with Draw_Alpha at 1, so the objective is there
    // from the first moment.
    draw_title(canvas, texts::objective, Draw_Alpha);
    draw_shadowed_text(canvas, Objective_Display, notice_place, paragraph(Draw_Alpha, UI_x(0.75)));
    if (!rewards.objective_met()) {
        Text_Style verdict = paragraph(Draw_Alpha, UI_x(0.75));
        verdict.color = UI_Red;
        canvas.draw_sprite(spr_MC_Star, missed_star_place,
                           {.frame = hollow_star, .scale = 2, .alpha = Draw_Alpha});
        draw_shadowed_text(canvas, texts::objective_failed, verdict_place, verdict);
    }
}

void obj_Match_Ender::draw_replay_rewards(Canvas& canvas)
{
    if (rewards.Mission_Reward1 == Reward_Kind::Scrap) {
        draw_reward_caption(canvas, Reward_Kind::Scrap, single_reward_place, Draw_Alpha);
    }
    if (Display_EXP_Bar) {
        experience_bar.draw(canvas, replay_bar_place, texts::exp, Draw_Alpha);
    }
    if (rewards.power_up_prize) {
        const Power_Up_Info& power_up = power_up_info(*rewards.power_up_prize);
        draw_caption(canvas, power_up.Weapon_Name, power_up_prize_place, Draw_Alpha);
        // The counter at this place shows a plain 1, so the page adds the picture itself, where
        // draw_reward_caption() would put an icon.
        canvas.draw_sprite(*power_up.Weapon_Sprite, power_up_prize_place + caption_icon_offset,
                           {.scale = 0.25, .alpha = Draw_Alpha});
    }
}

void obj_Match_Ender::draw_promotion(Canvas& canvas) const
{
    // Once it has been left the commit has raised the rank, and the flash hides the change of screens.
    if (Disappearing) {
        return;
    }
    // The rank as it will stand after the commit: a player of rank 3 is shown the title and
    // privileges of rank 4. The page announces a single rank however much was earned, and spr_Rank
    // needs a frame of that number.
    const int new_level = game().player1().Command_Level + 1;
    const Rank_Privileges privileges = privileges_of_rank(new_level);

    draw_promotion_backdrop(canvas, 1);
    canvas.draw_sprite(spr_Promotion_Popup, promotion_popup_place);
    draw_shadowed_text(canvas, texts::promoted_to, {x_Half, 385},
                       {.font = Normal30, .color = UI_Whitish, .scale = 0.8});
    draw_shadowed_text(canvas, rank_title(new_level), {x_Half, 465},
                       {.font = Normal45, .color = promotion_gold});
    canvas.draw_sprite(spr_Prize_Rays, insignia_place, {.scale = 0.8});
    canvas.draw_sprite(spr_AR_Command_Circle, insignia_place, {.scale = 1.3});
    canvas.draw_sprite(spr_Rank, insignia_place, {.frame = new_level, .scale = 0.9, .color = promotion_gold});
    draw_well(canvas, privileges_well);
    draw_privilege(canvas, texts::new_ship_limit, std::to_string(privileges.Ship_Limit), 772);

    std::string technologies;
    for (const Kind type : privileges.Newly_Available_Tech) {
        // Each name is closed with '#', the last one included.
        technologies += std::string(scr_Lookup(type).name) + '#';
    }
    // A rank without new technology leaves the label out too, rather than showing it with nothing
    // beside it.
    if (!technologies.empty()) {
        draw_privilege(canvas, texts::new_technology, technologies, 832);
    }
}

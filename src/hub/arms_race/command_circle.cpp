/*
 * Shows the player's rank on the tech tree, next to bars for both sides' scores, and opens a popup
 * with the privileges of that rank when pressed. Pressed says that this circle's own popup is
 * open, while the screen's Popup flag is shared with the nodes and keeps a second popup from
 * opening. step closes the popup on OK, refreshes the scores when nothing covers the screen, and
 * lets the shown scores climb towards them. The bars are drawn from the shown scores, not from the
 * players' records.
 */
#include "hub/arms_race/command_circle.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/plate.hpp"
#include "hub/arms_race/level_up_popups.hpp"
#include "hub/progress.hpp"

#include <string>

namespace {

constexpr double score_count_step = 0.5;
constexpr double pixels_to_a_point = 2;
constexpr double score_bar_height = 12;
constexpr Point score_bars_start{UI_x(0.4), UI_y(0.1)};

constexpr Rect heading_well = Rect::around({UI_x(0.5), UI_y(0.29)}, 626, 92);
constexpr double insignia_inset = 70;
constexpr double first_line_y = UI_y(0.4);
constexpr double line_spacing = UI_y(0.045);

// Climbs by half a point a step, so going from 10 to 12 takes four steps. It does not count down:
// if the score drops, the shown value stays. A score between two halves is overshot by less than
// 0.5.
void count_up(double& shown, double score)
{
    shown += shown < score ? score_count_step : 0;
}

void draw_score_bar(Canvas& canvas, double score, double offset, const Paint& paint)
{
    // The right end stays fixed at score_bars_start and the bar grows to the left. A score of 50
    // gives a length of 100, so its middle lies 50 to the left of the start.
    const double length = score * pixels_to_a_point;
    canvas.fill_rectangle(
        Rect::around(score_bars_start + Point{-length / 2, offset}, length, score_bar_height), paint);
}

/// Writes one column of the popup, line under line.
struct Column {
    Canvas& canvas;
    // Where the next line goes. write moves it down, and draw_popup moves it by hand to leave a
    // gap.
    Point at;

    void write(std::string_view line, Color color = colors::white)
    {
        canvas.draw_text(line, at, {.font = AR12, .color = color});
        at.y += line_spacing;
    }
};

} // namespace

obj_Command_Circle::obj_Command_Circle(obj_Arms_Race& screen) : screen(&screen)
{
    depth = tech_node_depth;
    shown_sprite = &spr_AR_Command_Circle;
}

void obj_Command_Circle::on_press_inside()
{
    // Popup is also set while this circle's own popup is open, so another press cannot create a
    // second OK button.
    if (!screen->takes_presses()) {
        return;
    }
    Pressed = screen->Popup = true;
    // Brings the circle in front of the nodes, so that its darkening and panel cover them. The
    // button goes one layer further, or the panel would hide it; step puts the circle back on
    // closing.
    depth = tech_popup_depth;
    game().play_if_sound_on(snd_Beep_Popup);

    OK_Button_ID = &game().create<obj_Generic_Button>({UI_x(0.5), UI_y(0.71)}, spr_AR_OK_Button, 1.5);
    OK_Button_ID->depth = tech_popup_depth - 1;
    OK_Button_ID->Draw_Alpha = 1;
    OK_Button_ID->Press_Sound = &snd_OK;
}

void obj_Command_Circle::step()
{
    // The handle is tested first, since the button exists only while the popup is open.
    if (OK_Button_ID && OK_Button_ID->take_press()) {
        Pressed = screen->Popup = false;
        depth = tech_node_depth;
        OK_Button_ID.destroy();
    }
    // While a popup is open the targets stay as they are, so a purchase made in it moves the bars
    // after it has closed, when they can be seen.
    if (!screen->Popup && !game().any<Level_Up_Popup>()) {
        refresh_arms_race_scores(game());
    }
    count_up(Player1_AR_Score, game().player1().AR_Score);
    count_up(Player2_AR_Score, game().player2().AR_Score);
}

void obj_Command_Circle::draw(Canvas& canvas)
{
    draw_score_bars(canvas);
    draw_image(canvas);
    if (Pressed) {
        draw_popup(canvas);
    } else {
        draw_rank(canvas);
    }
}

void obj_Command_Circle::draw_score_bars(Canvas& canvas) const
{
    const double pulse = screen->Background_Alpha;
    // The bars are 12 high and centred 12 above and 12 below the same line, which leaves a gap of
    // 12 between them.
    draw_score_bar(canvas, Player1_AR_Score, -score_bar_height, {UI_Blue, (0.8 + pulse) * 0.8});
    draw_score_bar(canvas, Player2_AR_Score, score_bar_height, {UI_Red, (0.3 + pulse) * 0.4});
}

void obj_Command_Circle::draw_exp_bar(Canvas& canvas, const Rect& area, Color color) const
{
    const obj_Player1& player = game().player1();
    // The percentage becomes the share of 0 to 1 that draw_gauge expects: 40 gives 0.4.
    draw_gauge(canvas, area, scr_EXP_Percent(player.Command_Level, player.EXP) / 100, {color}, color);
}

void obj_Command_Circle::draw_rank(Canvas& canvas) const
{
    const int level = game().player1().Command_Level;
    const double diameter = spr_AR_Command_Circle.width;
    // The rank is itself the frame number, so spr_Rank needs a picture for each level in this
    // order.
    canvas.draw_sprite(spr_Rank, position(), {.frame = level, .scale = 0.7, .color = UI_Whitish});
    canvas.draw_text(
        rank_title(level), position() + Point{0, UI_y(0.07)},
        {.font = AR12, .color = UI_Whitish, .align = Align::Center, .fit_width = diameter * 1.4});
    draw_exp_bar(canvas, Rect::around(position() + Point{0, diameter}, diameter * 1.4, 20), UI_Blue);
}

void obj_Command_Circle::draw_popup(Canvas& canvas) const
{
    const int level = game().player1().Command_Level;
    // Must come first, as it darkens the whole view and would cover the rest of the popup.
    draw_popup_panel(canvas, {UI_x(0.475), UI_y(0.725)});
    draw_well(canvas, heading_well);
    for (const double x : {heading_well.left + insignia_inset, heading_well.right - insignia_inset}) {
        canvas.draw_sprite(spr_Rank, {x, heading_well.center().y},
                           {.frame = level, .scale = 0.6, .color = UI_Whitish});
    }
    canvas.draw_text(rank_title(level), {UI_x(0.5), UI_y(0.29)}, centered({.font = AR30, .scale = 1.2}));
    canvas.draw_text(texts::exp, {UI_x(0.15), UI_y(0.35)}, centered({.font = AR12, .color = UI_WhitishBlue}));
    draw_exp_bar(canvas, Rect::around({UI_x(0.55), UI_y(0.35)}, UI_x(0.5), 16), UI_Whitish);

    const Rank_Privileges privileges = privileges_of_rank(level);
    Column left{canvas, {UI_x(0.1), first_line_y}};
    // The heading is left out when the rank brings no new technology, so an empty list leaves no
    // title standing alone.
    if (!privileges.Newly_Available_Tech.empty()) {
        left.write(texts::new_tech, UI_WhitishBlue);
    }
    for (const Kind type : privileges.Newly_Available_Tech) {
        left.write(scr_Lookup(type).name);
    }
    // Leaves two blank lines after the list, so the ship limit moves with its length: below a
    // heading and two technologies it is the sixth line, and with no list the third.
    left.at.y += 2 * line_spacing;
    left.write(texts::ship_limit + std::to_string(privileges.Ship_Limit), UI_WhitishBlue);

    Column right{canvas, {UI_x(0.475), first_line_y}};
    if (!privileges.New_Upgrade_Limits.empty()) {
        right.write(texts::level_limits, UI_WhitishBlue);
    }
    for (const auto& [type, limit] : privileges.New_Upgrade_Limits) {
        // write takes a view of this temporary string, which lives until the call has returned.
        right.write(scr_Lookup(type).name + (": " + std::to_string(limit)));
    }
}

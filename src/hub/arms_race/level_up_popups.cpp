/*
 * Runs the news panels laid over the arms-race screen: a white flash fades step by step, then an
 * OK button appears, and its press removes the panel and reports back to the screen through
 * acknowledge. The base class owns that sequence and the drawing order, while the two kinds of
 * news supply their own pictures, text and reply. The enemy's news also sets the blinking mark on
 * the matching tree nodes.
 */
#include "hub/arms_race/level_up_popups.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/plate.hpp"
#include "hub/arms_race/tech_node.hpp"

#include <string>

namespace {

constexpr int flash_fade = 7;
constexpr int blink_alarm = 0;
constexpr int blink_steps = 15;

constexpr Rect enemy_band{UI_x(0.175), UI_y(0.433), UI_x(0.825), UI_y(0.522)};
constexpr Text_Style news_style = centered({.font = AR12, .scale = 1.2, .wrap_width = 460});

} // namespace

Level_Up_Popup::Level_Up_Popup(const Sprite& panel, double button_y, Color button_color)
    : button_y(button_y), button_color(button_color)
{
    depth = level_up_depth;
    shown_sprite = &panel;
}

void Level_Up_Popup::step()
{
    // Flash runs 100, 93, and so on to 2 and -5, so the button appears on the fifteenth step. It
    // then stays negative, which keeps this branch from making a second button.
    if (Flash >= 0) {
        Flash -= flash_fade;
        if (Flash < 0) {
            create_ok_button();
        }
    } else if (OK_Button && OK_Button->take_press()) {
        game().play_if_sound_on(snd_Beep_Confirm);
        OK_Button.destroy();
        destroy();
        acknowledge(game().the<obj_Arms_Race>());
    }
}

void Level_Up_Popup::create_ok_button()
{
    OK_Button = &game().create<obj_Rectangle_Button>({x, button_y}, texts::ok);
    OK_Button->depth = depth - 1;
    OK_Button->Text_Color = button_color;
    OK_Button->Background_Color = plate_steel;
    OK_Button->Draw_Alpha = 1;
}

void Level_Up_Popup::draw(Canvas& canvas)
{
    // The flash is painted last, so it whitens the dark backdrop, the panel and the news together.
    canvas.fill_rectangle(home_view, {colors::black, 0.8});
    draw_image(canvas);
    draw_news(canvas);
    canvas.fill_rectangle(home_view, {colors::white, Flash / 100.0});
}

obj_Player1_Levelup::obj_Player1_Levelup() : Level_Up_Popup(spr_AR_Scientist_Popup, UI_y(0.65), colors::green)
{
}

void obj_Player1_Levelup::on_create()
{
    // The request is cleared as soon as the popup exists, without waiting for its OK.
    game().player1().Need_Level_Up = false;
}

void obj_Player1_Levelup::draw_news(Canvas& canvas)
{
    canvas.draw_text(texts::scientist_recovered, {x, y - 160}, news_style);
    canvas.draw_sprite(spr_Science_Icon, {x - 50, y - 45}, {.scale = 0.9});
    canvas.draw_text(texts::plus_one, {x + 55, y - 45}, centered({.font = AR20, .scale = 1.5}));
    canvas.draw_text(texts::scientist_can_research, {x, y + 85}, news_style);
}

obj_Player2_Levelup::obj_Player2_Levelup(Kind type)
    : Level_Up_Popup(spr_AR_Enemy_Popup, UI_y(0.6), UI_Red), Upgraded_Object(type)
{
}

void obj_Player2_Levelup::on_create()
{
    // This first wait is one longer than those set in on_alarm, 16 against 15.
    alarm[blink_alarm] = blink_steps + 1;
    for (obj_Tech_Node& node : game().all<obj_Tech_Node>()) {
        // Both outcomes are written, so a node left blinking by an earlier announcement stops.
        node.Player_2_Blink = node.Value == Upgraded_Object;
    }
}

void obj_Player2_Levelup::on_alarm(int /*index*/)
{
    Blink = !Blink;
    alarm[blink_alarm] = blink_steps;
}

void obj_Player2_Levelup::draw_news(Canvas& canvas)
{
    canvas.draw_text(texts::enemy_has_acquired, {x, y - 160}, news_style);
    // The two phases swap contrast: red on a white band, then white on a dark one.
    canvas.fill_rectangle(enemy_band, Blink ? Paint{colors::white} : Paint{colors::black, 0.4});
    canvas.outline_rectangle(enemy_band, {UI_Red, 0.7}, 2);
    const Color color = Blink ? colors::red : colors::white;
    const Type_Info type = scr_Lookup(Upgraded_Object);
    const Point middle = enemy_band.center();
    const std::string level = texts::level + std::to_string(game().player2().tech_level(Upgraded_Object));
    canvas.draw_sprite(*type.icon, middle - Point{165, 0},
                       {.scale = Upgraded_Object == Kind::obj_Fighter ? 0.3 : 0.5, .color = color});
    canvas.draw_text(type.name, middle + Point{55, -20}, centered({.font = AR20, .color = color}));
    canvas.draw_text(level, middle + Point{55, 24}, centered({.font = AR12, .color = color}));
}

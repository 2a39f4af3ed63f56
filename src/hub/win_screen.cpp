/*
 * Plays the closing screen as a chain of stages: the heading fades in, the statistics count up row
 * by row, the rating appears, and then the button. step moves the chain on through enter, while
 * draw reads the same state to decide how much to show. Pressing the button saves the campaign and
 * the win, then restarts the game.
 */
#include "hub/win_screen.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "hub/saves/campaign_save.hpp"

#include <algorithm>

namespace {

constexpr double fade_step = 0.05;
constexpr int heading_steps = 40; ///< Half of fading in, and half of pause.
constexpr int rating_steps = 20;
constexpr int pulse_steps = 50;

// The lettering stands on the plaque's bands.
constexpr Point heading_place{x_Half, y_Top + 360};
constexpr Point rating_place{x_Half, y_Top + 888};
constexpr double label_right = UI_x(0.44);
constexpr double player_column = UI_x(0.58);
constexpr double enemy_column = UI_x(0.8);
constexpr double column_heads_y = y_Top + 460;
constexpr double first_row_y = y_Top + 530;
constexpr double row_spacing = 90;

// The tests run from best to worst, so each needs only its upper limit: 3 gives GOOD, 7
// SATISFACTORY, and 8 is the first to need improvement. The views point to string literals, so
// they can be kept.
std::string_view rating_for(int battles_lost)
{
    if (battles_lost == 0) {
        return "PERFECT";
    }
    if (battles_lost <= 2) {
        return "EXCELLENT";
    }
    if (battles_lost <= 5) {
        return "GOOD";
    }
    return battles_lost <= 7 ? "SATISFACTORY" : "Needs Improvement";
}

} // namespace

const Room rm_Win_Screen{
    .name = "rm_Win_Screen",
    .size = {x_Resolution, y_Resolution},
    .view = home_view,
    .furnish = [](World& world) { world.create<obj_Win_Screen>({}); },
};

// Copies the tallies into Final and leaves Count at 0. A battle the enemy won is one the player
// lost, so that tally gives the rating.
void obj_Win_Screen::on_create()
{
    game().controller().Make_Ocean_Sounds = true;

    const Player_Record& player = game().player1();
    const Player_Record& enemy = game().player2();
    rows = {{
        {texts::battles_won, 1, {player.Battles_Won}, {enemy.Battles_Won}},
        {texts::aircraft_lost, 10, {player.Aircraft_Lost}, {enemy.Aircraft_Lost}},
        {texts::ships_lost, 5, {player.Ships_Lost}, {enemy.Ships_Lost}},
    }};
    Rating = rating_for(enemy.Battles_Won);
}

void obj_Win_Screen::step()
{
    pulse();
    // Raised before the stage is looked at, so a stage's first step sees 1 and a wait of 20 ends
    // on its twentieth step.
    ++frames_in_stage;
    switch (Mode) {
    case Stage::Heading:
        fade_in = std::min(fade_in + fade_step, 1.0);
        if (frames_in_stage >= heading_steps) {
            enter(Stage::Counting);
            game().play_if_sound_on(snd_Match_End_EXP);
        }
        break;
    case Stage::Counting: count_row(); break;
    case Stage::Rating:
        if (frames_in_stage >= rating_steps) {
            enter(Stage::Button);
        }
        break;
    case Stage::Button: offer_button(); break;
    }
}

// Moves by one a step and turns round just past either end, at 51 and at -1.
void obj_Win_Screen::pulse()
{
    Alpha_Flux += Alpha_Flux_On ? 1 : -1;
    if (Alpha_Flux > pulse_steps || Alpha_Flux < 0) {
        Alpha_Flux_On = Alpha_Flux < 0;
    }
}

// The frame count must restart with the stage, or the next wait would be cut short.
void obj_Win_Screen::enter(Stage next)
{
    Mode = next;
    frames_in_stage = 0;
}

// Counts both sides of a row together and moves on when both are done. With a step of 10, a final
// 34 shows 10, 20, 30 and 34; a final 0 is done at once.
void obj_Win_Screen::count_row()
{
    Row& row = rows.at(Counter_i);
    const auto count_up = [&row](Counter& counter) {
        counter.Count = std::min(counter.Count + row.count_step, counter.Final);
        return counter.Count == counter.Final;
    };
    // Two variables, so that both sides advance: with the calls joined by &&, the enemy's count
    // would wait for the player's.
    const bool player_is_counted = count_up(row.player);
    const bool enemy_is_counted = count_up(row.enemy);
    if (!player_is_counted || !enemy_is_counted) {
        return;
    }
    game().play_if_sound_on(snd_Match_End_EXP);
    // The index stays on the last row, since draw_rows shows the rows up to and including it.
    if (Counter_i + 1 < rows.size()) {
        ++Counter_i;
    } else {
        enter(Stage::Rating);
    }
}

void obj_Win_Screen::offer_button()
{
    if (!OK_Button_ID) {
        const char* const text =
            game().info().Difficulty == DIFFICULTY_EASY ? texts::unlock_hard_mode : texts::ok;
        OK_Button_ID =
            &game().create<obj_Rectangle_Button>({UI_x(0.5), UI_y(0.9)}, text, Size{UI_x(0.8), UI_y(0.075)});
        OK_Button_ID->Background_Color = colors::green;
        OK_Button_ID->Text_Color = colors::black;
    } else if (OK_Button_ID->take_press()) {
        // Saved before the restart, while the game still holds the won campaign.
        scr_Save_Game(game());
        scr_Save_Win(game());
        game().restart();
    } else {
        OK_Button_ID->Draw_Alpha = std::min(OK_Button_ID->Draw_Alpha + fade_step, 1.0);
    }
}

void obj_Win_Screen::draw(Canvas& canvas)
{
    canvas.draw_sprite(spr_Win_Background, {x_Left, y_Top});
    canvas.fill_rectangle(home_view, {.color = colors::black, .alpha = 0.8});
    canvas.draw_sprite(spr_Win_Plaque, {x_Left, y_Top}, {.alpha = fade_in});

    // Pulses between about 0.7 and 1, scaled by fade_in so that the lettering comes up with the
    // plaque.
    const double alpha = fade_in * (0.3 * Alpha_Flux / pulse_steps + 0.7);
    const Text_Style large =
        centered({.font = AR30, .color = colors::green, .alpha = alpha, .wrap_width = UI_x(0.8)});
    canvas.draw_text(texts::congratulations, heading_place, large);
    draw_rows(canvas, alpha);
    // Relies on the order of the enumerators: the rating stays up through the Button stage.
    if (Mode >= Stage::Rating) {
        canvas.draw_text(texts::strategic_ability + std::string(Rating), rating_place, large);
    }
}

void obj_Win_Screen::draw_rows(Canvas& canvas, double alpha) const
{
    const auto draw_columns = [&](double y, std::string_view player, std::string_view enemy, Font font) {
        canvas.draw_text(player, {player_column, y},
                         centered({.font = font, .color = colors::green, .alpha = alpha}));
        canvas.draw_text(enemy, {enemy_column, y}, centered({.font = font, .color = UI_Red, .alpha = alpha}));
    };
    draw_columns(column_heads_y, texts::you, texts::enemy, AR12);
    // Counter_i is 0 during the heading, so without this return the first row would already show
    // its zeros.
    if (Mode == Stage::Heading) {
        return;
    }

    Text_Style label = centered({.font = AR20, .color = colors::green, .alpha = alpha});
    label.align = Align::Right;
    double y = first_row_y;
    for (const Row& row : std::span(rows).first(Counter_i + 1)) {
        canvas.draw_text(row.label, {label_right, y}, label);
        draw_columns(y, std::to_string(row.player.Count), std::to_string(row.enemy.Count), AR20);
        y += row_spacing;
    }
}

/*
 * Runs the title screen from its fade-in to the choice of a campaign. Each step polls the buttons;
 * picking a difficulty fixes the choice, and the following steps darken the screen until the
 * controller is told to start or to load. Whether a campaign has been won decides the song and the
 * lock on Hard, and the lock decides the backdrop.
 */
#include "hub/title/main_menu.hpp"

#include "assets.hpp"
#include "core/game_controller.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "hub/saves/campaign_save.hpp"
#include "units/effects/flashes.hpp"

namespace {

constexpr int unlock_alarm = 0;
constexpr int unlock_delay = 40;
constexpr int fade_in_step = 3;
constexpr double fade_out_step = 0.15;

constexpr double title_depth = 10;
constexpr Point easy_position{UI_x(0.275), UI_y(0.9)};
constexpr Point hard_position{UI_x(0.725), UI_y(0.9)};
constexpr Point options_position{702, 26};
constexpr double options_scale = 0.8;

void draw_divider(Canvas& canvas)
{
    for (const double x : {UI_x(0.5) - 2, UI_x(0.5) + 2}) {
        canvas.draw_line({x, UI_y(0.86)}, {x, UI_y(0.94)}, {.color = colors::grey, .alpha = 0.5});
    }
}

} // namespace

const Room rm_Main_Menu{
    .name = "rm_Main_Menu",
    .size = {x_Resolution, y_Resolution},
    .view = home_view,
    .furnish = [](World& world) { world.create<obj_Main_Menu>({}); },
};

// The buttons must exist before the lock is set. When the unlocking is due to be shown, Hard stays
// locked despite the win until the alarm goes off. take_unlock_animation gives its true answer
// once per win, so the result is kept in a variable.
void obj_Main_Menu::on_create()
{
    depth = title_depth;
    create_buttons();

    const bool Game_Beaten = has_won_campaign(game().save_folder());
    const bool Unlock_Animation = take_unlock_animation(game().save_folder());
    Hard_Button->Locked = !Game_Beaten || Unlock_Animation;
    if (Unlock_Animation) {
        alarm[unlock_alarm] = unlock_delay;
    }
    const Sound& Intro_Song = Game_Beaten ? snd_Song_43 : snd_Title;
    game().controller().g_Current_Song = game().audio().play(Intro_Song, {.loop = true});
}

void obj_Main_Menu::create_buttons()
{
    Easy_Button = &game().create<obj_Main_Menu_Button>(easy_position, "Easy");
    Hard_Button = &game().create<obj_Main_Menu_Button>(hard_position, "Hard");
    Options_Button = &game().create<obj_Generic_Button>(options_position, spr_Options_Button, options_scale);
    Options_Button->Draw_Alpha = 0.5;
}

// Only one alarm is set, so the index does not matter. Clearing the lock also changes the
// backdrop, which draw picks by it.
void obj_Main_Menu::on_alarm(int /*index*/)
{
    game().create<obj_Flash_Bang>({});
    Hard_Button->Locked = false;
    game().play_if_sound_on(snd_Upgrade_AR);
}

void obj_Main_Menu::step()
{
    if (!choice) {
        answer_difficulty_buttons();
    }
    // choose may have destroyed this button earlier in the same step, hence the test.
    if (Options_Button && Options_Button->take_press()) {
        toggle_options_page();
    }

    const double veil = choice ? Fade_To_Black_Alpha : Fade_In_Black / 100.0;
    Easy_Button->Draw_Alpha = Hard_Button->Draw_Alpha = options_page ? 0 : 1 - veil;
    if (choice) {
        fade_out_and_hand_over();
    }
}

void obj_Main_Menu::toggle_options_page()
{
    if (options_page) {
        options_page->close();
    } else {
        options_page = &game().create<obj_Options_Page>({});
    }
}

void obj_Main_Menu::answer_difficulty_buttons()
{
    // Both are asked before the page is considered, so a press while the options page is open is
    // dropped. If both are pressed in one step, Easy wins.
    const bool easy = Easy_Button->take_press();
    const bool hard = Hard_Button->take_press();
    if ((easy || hard) && !options_page) {
        choose(easy ? DIFFICULTY_EASY : DIFFICULTY_HARD);
    }
}

void obj_Main_Menu::choose(Difficulty_Level difficulty)
{
    Options_Button.destroy();
    game().controller().Difficulty = difficulty;
    choice = has_campaign(game().save_folder(), difficulty) ? Choice::Load_Game : Choice::Start_Game;
}

// Starts in the same step as the choice. Seven calls raise the alpha by 0.15 each to 1.05, and the
// eighth sets the flags and removes the menu.
void obj_Main_Menu::fade_out_and_hand_over()
{
    if (Fade_To_Black_Alpha < 1) {
        Fade_To_Black_Alpha += fade_out_step;
        return;
    }
    game().controller().Start_Game = choice == Choice::Start_Game;
    game().controller().Load_Game = choice == Choice::Load_Game;
    destroy();
}

// Drawing also moves the fade-in on: 50 percent, less 3 a draw, is used up after 17 draws.
void obj_Main_Menu::draw(Canvas& canvas)
{
    if (!options_page) {
        canvas.draw_sprite(Hard_Button->Locked ? spr_Title_Day : spr_Title_Dusk, {x_Left, y_Top});
        draw_divider(canvas);
    }
    if (Fade_In_Black > 0) {
        canvas.fill_rectangle(home_view, {.color = colors::black, .alpha = Fade_In_Black / 100.0});
        Fade_In_Black -= fade_in_step;
    }
    if (choice) {
        canvas.fill_rectangle(home_view, {.color = colors::black, .alpha = Fade_To_Black_Alpha});
    }
}

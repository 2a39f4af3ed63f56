/*
 * Runs the Mission Control screen, where the player browses levels, starts a battle or goes back
 * to the Arms Race. Each step takes the button presses, then rebuilds the card if the level has
 * changed or a refresh is due, and `draw_gui` paints that stored card. Leaving takes two stages: a
 * press creates a fade and sets a countdown, and the mode changes when the countdown ends.
 * Incoming messages hold up both the buttons and the way out.
 */
#include "hub/mission_control/mission_control.hpp"

#include "assets.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/map/map_cursor.hpp"
#include "core/data/texts.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/fades.hpp"

namespace {

// Slots in the object's `alarm` array; `on_alarm` gets the same numbers back.
constexpr int blink_alarm = 0;
constexpr int refresh_alarm = 2;
constexpr int timeout_alarm = 3;

constexpr int Blink_Count = 15;
constexpr int refresh_steps = 60;
// How long the fade to black may run before the mode changes, counted in steps.
constexpr int steps_to_battle = 10;
constexpr int steps_to_arms_race = 11;

constexpr Point start_position{375, 1180};
constexpr Point arrow_offset{235, 0};
constexpr double start_scale = 1.8;
constexpr double arms_race_bar_top = y_GUI_End - UI_y(0.07);

// All three buttons are drawn on the GUI layer and pressed by a box around their origin, so that
// their positions are GUI coordinates.
obj_Generic_Button& create_button(Game& game, Point at, const Sprite& sprite, Scale scale)
{
    auto& button = game.create<obj_Generic_Button>(at, sprite, scale);
    button.GUI_Draw = true;
    button.press_shape = obj_Generic_Button::Press_Shape::Box_Around_Origin;
    return button;
}

void show(Button& button, bool locked)
{
    button.Locked = locked;
    button.Draw_Alpha = locked ? 0.5 : 1;
}

// A level without a record counts as locked, so callers need no null check.
Level_Progress state_of(const Game& game, Level_Kind level)
{
    const Level_Record* const record = game.find_level(level);
    return record != nullptr ? record->Level_State : LEVEL_LOCKED;
}

} // namespace

// The countdowns cover the fade, and the mode test takes over once they have reached zero.
bool obj_MC_UI::is_leaving() const
{
    return Match_Countdown > 0 || Switching_To_Arms_Race_Counter > 0 ||
           game().mode() != Screen_Mode::Mission_Control;
}

bool obj_MC_UI::Message_Incoming() const
{
    // One level about to send is enough, whichever level is selected.
    for (const Level_Record& level : game().all<Level_Record>()) {
        if (level.is_about_to_send_message()) {
            return true;
        }
    }
    return false;
}

// Only the transparency changes, and `Locked` keeps its value. Presses on the invisible buttons
// are dropped in `answer_buttons` as long as a message exists.
void obj_MC_UI::hide_buttons()
{
    Start_Button_ID->Draw_Alpha = 0;
    Left_Button_ID->Draw_Alpha = 0;
    Right_Button_ID->Draw_Alpha = 0;
}

void obj_MC_UI::show_buttons()
{
    const Level_Kind level = game().info().g_Current_Level;
    // An arrow is locked at either end of the order, where the neighbour is the level itself, and
    // also where the neighbour has not been unlocked.
    const auto leads_nowhere = [&](Level_Kind neighbour) {
        return neighbour == level || state_of(game(), neighbour) == LEVEL_LOCKED;
    };
    show(*Start_Button_ID, level == first_level);
    show(*Left_Button_ID, leads_nowhere(scr_Level_Previous_Level(level)));
    show(*Right_Button_ID, leads_nowhere(scr_Level_Next_Level(level)));
}

void obj_MC_UI::start_timeout(int frames)
{
    Timeout = true;
    alarm[timeout_alarm] = frames;
}

void obj_MC_UI::on_create()
{
    // Removes the black of the fade that may have led here, so that it does not stay over the new
    // screen.
    game().destroy_all<obj_Clear_To_Black>();
    Previous_Level = game().info().g_Current_Level;
    alarm[blink_alarm] = Blink_Count;
    alarm[refresh_alarm] = refresh_steps;

    Start_Button_ID = &create_button(game(), start_position, spr_MC_Start_Button, start_scale);
    Start_Button_ID->Write_Message = texts::start;
    Start_Button_ID->Write_ARText = true;
    Right_Button_ID = &create_button(game(), start_position + arrow_offset, spr_MC_Arrow, 1);
    // The left arrow is the right one mirrored by its negative horizontal scale.
    Left_Button_ID = &create_button(game(), start_position - arrow_offset, spr_MC_Arrow, {-1, 1});

    if (!game().any<Fade_From_Black>()) {
        game().create<Fade_From_Black>({});
    }
}

void obj_MC_UI::on_alarm(int index)
{
    // Blink and refresh set themselves again each time, the refresh forcing a new card every 60
    // steps even if the level stays the same. The timeout runs once.
    if (index == blink_alarm) {
        Blink = !Blink;
        alarm[blink_alarm] = Blink_Count;
    } else if (index == refresh_alarm) {
        New_Level = true;
        alarm[refresh_alarm] = refresh_steps;
    } else if (index == timeout_alarm) {
        Timeout = false;
    }
}

void obj_MC_UI::on_press()
{
    // A tap on the bar counts only when no message is open or due, the timeout is over, the game
    // is not paused and no exit is under way. That last test keeps a second tap from restarting
    // the countdown.
    const bool is_free = !game().any<obj_Incoming_Message>() && !Message_Incoming() && !Timeout &&
                         !game().paused() && !is_leaving();
    if (is_free && Arms_Race_Return_Enabled && game().pointer().gui.y > arms_race_bar_top) {
        game().create<obj_Clear_To_Black>({});
        Switching_To_Arms_Race_Counter = steps_to_arms_race;
    }
}

void obj_MC_UI::step()
{
    if (Starter_Countdown > 0) {
        --Starter_Countdown;
    }
    // Runs before the buttons are answered, so a START pressed in this step begins to count in the
    // next one.
    count_down_to_battle();
    answer_buttons();
    if (scr_Incoming_Message_Selected(game())) {
        hide_buttons();
    } else {
        // Skipped while a message is selected. A `New_Level` request raised meanwhile stays set
        // and is served afterwards.
        follow_current_level();
    }
    count_down_to_arms_race();
}

void obj_MC_UI::answer_buttons()
{
    // All three presses are taken before the check below, so one made during a message or a fade
    // is dropped instead of answered. If several come in one step, START goes before left and left
    // before right.
    const bool start = Start_Button_ID->take_press();
    const bool left = Left_Button_ID->take_press();
    const bool right = Right_Button_ID->take_press();
    if (game().any<obj_Incoming_Message>() || is_leaving()) {
        return;
    }
    const Level_Kind level = game().info().g_Current_Level;
    if (start) {
        answer_start();
    } else if (left) {
        choose(scr_Level_Previous_Level(level));
    } else if (right) {
        choose(scr_Level_Next_Level(level));
    }
}

void obj_MC_UI::answer_start()
{
    if (Starter_Countdown == 0 && !Message_Incoming()) {
        game().create<obj_Clear_To_Black>({});
        Match_Countdown = steps_to_battle;
    }
}

void obj_MC_UI::choose(Level_Kind level)
{
    // The arrows are not locked until the first card has been made, a step after they appear.
    if (state_of(game(), level) == LEVEL_LOCKED) {
        return;
    }
    // The level is set first because the cursor is then moved to the position of the new current
    // level.
    game().info().g_Current_Level = level;
    game().the<obj_Levels_Player>().set_position(game().current_level().position());
}

void obj_MC_UI::follow_current_level()
{
    const Level_Kind level = game().info().g_Current_Level;
    // Compares with the level of the previous step, so a change made outside this class is noticed
    // as well.
    if (std::exchange(Previous_Level, level) != level) {
        New_Level = true;
    }
    // In another mode the request is not lost; it waits until Mission Control is back.
    if (New_Level && game().mode() == Screen_Mode::Mission_Control) {
        rebuild_card();
    }
}

void obj_MC_UI::rebuild_card()
{
    New_Level = false;
    card = card_of_current_level(game());
    // The way back opens only when level 1-2 is complete. It is worked out together with the card,
    // so it is at most one refresh old.
    Arms_Race_Return_Enabled = state_of(game(), Level_Kind::obj_lvl_1_2) == LEVEL_COMPLETE;
    show_buttons();
}

void obj_MC_UI::count_down_to_battle()
{
    // The first test keeps an idle counter at zero, so the change happens exactly once, on the
    // step from 1 to 0.
    if (Match_Countdown > 0 && --Match_Countdown == 0) {
        game().controller().change_mode(Screen_Mode::Setup);
        game().go_to_room(battle_room(game().info().g_Current_Level));
    }
}

void obj_MC_UI::count_down_to_arms_race()
{
    if (Switching_To_Arms_Race_Counter > 0 && --Switching_To_Arms_Race_Counter == 0) {
        game().controller().change_mode(Screen_Mode::Arms_Race);
    }
}

void obj_MC_UI::draw_gui(Canvas& canvas)
{
    draw_level_card(game(), canvas, card, Blink);
}

/*
 * Runs the game's flow from one persistent object. rm_init creates it, and from then on each step
 * takes one branch: start a new campaign, begin or finish a load, or run the current screen mode.
 * Modes change in two stages: change_mode only records the old and new mode and raises Initialize,
 * and the next run_mode tears down the one and enters the other. Songs started here go through
 * play_song, whose voice handle in g_Current_Song lets later code stop or fade them, while alarms
 * carry the delayed work: ending a mute, starting the level song and repeating the waves.
 */
#include "core/game_controller.hpp"

#include "assets.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/screen.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/fades.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "hub/arms_race/arms_race.hpp"
#include "hub/saves/campaign_save.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/effects/screen_shake.hpp"
#include "units/effects/water.hpp"

namespace {

constexpr int unmute_alarm = 0;
constexpr int level_song_alarm = 1;
constexpr int wave_alarm = 3;

constexpr int steps_between_waves = 110;
constexpr int Music_Fadeout = 15; ///< Milliseconds.
constexpr int steps_until_level_song = 16;
constexpr int level_song_priority = 20;
constexpr double take_off_gain = 0.1;

void start_up(World& world)
{
    world.create<obj_Game_Controller>({});
    world.go_to_room(rm_Main_Menu);
}

} // namespace

const Room rm_init{
    .name = "rm_init", .size = {x_Resolution, y_Resolution}, .view = home_view, .furnish = start_up};

void obj_Game_Controller::change_mode(Screen_Mode mode)
{
    // A second call before the next step would put a mode that was never entered into
    // Previous_Mode, and leave_previous_mode would then tear down that one instead of the screen
    // really showing.
    Previous_Mode = Mode;
    Mode = mode;
    Initialize = true;
}

void obj_Game_Controller::mute_effects_for(int steps)
{
    g_Sound_On = false;
    alarm[unmute_alarm] = steps;
}

void obj_Game_Controller::on_create()
{
    persistent = true;
    game().audio().set_gain(snd_Take_Off, take_off_gain);
}

void obj_Game_Controller::on_alarm(int index)
{
    switch (index) {
    case unmute_alarm: g_Sound_On = true; break;
    case level_song_alarm:
        play_song(*game().current_level().Song, {.priority = level_song_priority, .loop = true});
        break;
    default: sound_wave();
    }
}

void obj_Game_Controller::step()
{
    if (!game().any<obj_Tutorial_Popup>()) {
        Paused = false;
    }

    // Start_Game wins over Load_Game, and one branch runs per step, so a mode requested by
    // starting or loading is entered on a later step at the earliest.
    if (Start_Game) {
        start_new_game();
    } else if (Load_Game && !game().in_room(rm_Main_Map)) {
        begin_loading();
    } else if (Load_Game) {
        finish_loading();
    } else if (Game_Started) {
        run_mode();
    }

    // Restarts the waves when none is pending; after that sound_wave rearms the alarm itself, 110
    // steps at a time.
    if (Make_Ocean_Sounds && alarm[wave_alarm] <= 0) {
        alarm[wave_alarm] = 1;
    }
}

// Starting and loading

/// The order matters: each of these reads what the ones before it have built.
void obj_Game_Controller::create_campaign()
{
    // obj_Player2 reads the difficulty from this object in its on_create, so it must exist first.
    game().create<obj_Game_Info>({}, Difficulty);
    game().create<obj_Player1>({});
    game().create<obj_Player2>({});
    game().create<Level_Record>({}, Level_Kind::obj_lvl_1_1);
    game().create<obj_Screen_Shake_Controll>({});
}

void obj_Game_Controller::start_new_game()
{
    Start_Game = false;
    Game_Started = true;
    create_campaign();
    change_mode(Screen_Mode::Setup);
    game().go_to_room(rm_lvl_1_1);
}

/// The save cannot be read yet: the level records come into being with the chart.
void obj_Game_Controller::begin_loading()
{
    g_Tutorial_On = false;
    create_campaign();
    change_mode(Screen_Mode::Mission_Control);
    // Load_Game stays set, so that step comes to finish_loading once the map is the current room.
    game().go_to_room(rm_Main_Map);
}

void obj_Game_Controller::finish_loading()
{
    Load_Game = false;
    Game_Started = true;
    Tutorial_Music_On = false;
    // Without a readable save the fresh campaign goes on; the writer leaves an unreadable file alone.
    scr_Load_Game(game());
}

// The screen modes

void obj_Game_Controller::run_mode()
{
    if (Initialize) {
        // Initialize is cleared last, so a change_mode made while leaving or entering would be
        // lost.
        leave_previous_mode();
        enter_mode();
        Initialize = false;
    }

    if (Mode == Screen_Mode::Battle) {
        play_jingle_once_decided();
    } else if (Mode == Screen_Mode::Arms_Race && !game().in_room(rm_Main_Map) &&
               !game().any<obj_Arms_Race>()) {
        // Waits until the chart's room is gone, because enter_arms_race may only just have asked
        // for the battle room; the last check keeps it to one object.
        game().create<obj_Arms_Race>({});
    }
}

void obj_Game_Controller::leave_previous_mode()
{
    game().destroy_all<obj_Particles>();
    // Battle has no case because its objects stay for the results; leave_results removes them.
    switch (Previous_Mode) {
    case Screen_Mode::Setup: game().destroy_all<obj_Match_Setup>(); break;
    case Screen_Mode::Match_End: leave_results(); break;
    case Screen_Mode::Arms_Race: leave_arms_race(); break;
    default: break;
    }
}

void obj_Game_Controller::leave_results()
{
    if (game().is_current_level(Level_Kind::obj_lvl_1_1)) {
        Tutorial_Music_On = false;
    }
    game().audio().stop(g_Current_Song);
    game().destroy_all<obj_Battle>();
    game().destroy_all<obj_Generic_Button>();
    game().clear_battle();
}

void obj_Game_Controller::leave_arms_race()
{
    game().destroy_all<obj_Mission_Control>();
    game().destroy_all<obj_Generic_Button>();
}

void obj_Game_Controller::enter_mode()
{
    switch (Mode) {
    case Screen_Mode::Setup: enter_setup(); break;
    case Screen_Mode::Battle: enter_battle(); break;
    case Screen_Mode::Arms_Race: enter_arms_race(); break;
    case Screen_Mode::Mission_Control: enter_mission_control(); break;
    default: break;
    }
}

void obj_Game_Controller::enter_setup()
{
    game().clear_battle();
    game().create<obj_Board_Controller>({});
    game().create<obj_Match_Setup>({});
}

void obj_Game_Controller::enter_battle()
{
    if (!game().scr_Mission_True()) {
        Simulator_Debriefed = false;
    }
    game().frame_rate = Battle_FPS;
    jingle_played = false;
    Make_Ocean_Sounds = false;
    if (!Tutorial_Music_On) {
        // The fade lasts 15 milliseconds; 16 steps later on_alarm starts the level song, and
        // play_song stops the faded voice first.
        game().audio().fade(g_Current_Song, 0, Music_Fadeout);
        alarm[level_song_alarm] = steps_until_level_song;
    }
}

void obj_Game_Controller::enter_arms_race()
{
    scr_Save_Game(game());
    // From the map the controller moves to the current level's room and starts no song; otherwise,
    // as after results whose music leave_results has stopped, the menu song begins.
    if (Previous_Mode == Screen_Mode::Mission_Control) {
        game().go_to_room(battle_room(game().info().g_Current_Level));
    } else {
        play_song(snd_Menu2, {.loop = true});
    }
    game().create<Fade_From_Black>({});
    game().destroy_all<o_WaterController_360Angle>();
    game().create<o_WaterController_360Angle>({});
}

/// The chart is built anew, also when a load has only just shown it.
void obj_Game_Controller::enter_mission_control()
{
    game().go_to_room(rm_Main_Map);
    scr_Save_Game(game());
}

// Music and the sound of the sea

void obj_Game_Controller::play_song(const Sound& song, const Playback& playback)
{
    game().audio().stop(g_Current_Song);
    g_Current_Song = game().audio().play(song, playback);
}

/// A mission is decided when a carrier falls, a replay when its results appear.
std::optional<Side> obj_Game_Controller::battle_winner() const
{
    if (!game().scr_Mission_True()) {
        if (!game().any<obj_Match_Ender>()) {
            return std::nullopt;
        }
        return game().current_level().Objective_Failure ? Side::Player2 : Side::Player1;
    }
    // The enemy is tested first, so with both carriers at 0 HP Player1 wins. A missing carrier
    // decides nothing.
    if (const auto* enemy = game().first<obj_AI_Carrier>(); enemy != nullptr && enemy->HP <= 0) {
        return Side::Player1;
    }
    if (const auto* own = game().first<obj_Carrier>(); own != nullptr && own->HP <= 0) {
        return Side::Player2;
    }
    return std::nullopt;
}

void obj_Game_Controller::play_jingle_once_decided()
{
    const std::optional<Side> winner = battle_winner();
    if (jingle_played || !winner) {
        return;
    }
    jingle_played = true;
    if (winner == Side::Player1) {
        play_song(snd_Victory1, {});
    } else if (Tutorial_Music_On) {
        // Losing the tutorial battle ends the title song without a defeat jingle.
        game().audio().stop(g_Current_Song);
    } else {
        play_song(snd_Defeat1, {});
    }
}

void obj_Game_Controller::sound_wave()
{
    game().audio().play(snd_Wave);
    // Once Make_Ocean_Sounds is off, a wave already pending still sounds but schedules no
    // successor.
    if (Make_Ocean_Sounds) {
        alarm[wave_alarm] = steps_between_waves;
    }
}

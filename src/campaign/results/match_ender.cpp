/*
 * Runs the results screen as a chain of pages, one step at a time. The rewards are reckoned once
 * at creation, and guns that fly in later are added to the same record. A press of OK either turns
 * the page or starts the fade. The commit comes last, in hand_over() or after the closing message,
 * so the rank and experience read before then are those from before the battle.
 */
#include "campaign/results/match_ender.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/commit.hpp"
#include "campaign/results/counters.hpp"
#include "campaign/results/results_style.hpp"
#include "core/data/texts.hpp"
#include "core/game_controller.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "hub/saves/campaign_save.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/hud/live_bar.hpp"
#include "squadrons/hud/surrender.hpp"
#include "squadrons/hud/tactical_bar.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/effects/flashes.hpp"
#include "units/effects/screen_shake.hpp"
#include "units/weapons/projectiles.hpp"

#include <algorithm>

namespace {

// Steps for which the player is made to look before OK can be pressed.
constexpr int summary_wait = 15;
// Must stay longer than summary_wait. A replay starts both alarms in the same step, and an unlock
// alarm that fires before the button exists would leave it locked.
constexpr int rewards_wait = 30;
constexpr int promotion_wait = 46;

constexpr double mission_box_alpha = 0.9;
constexpr double Fade_Step = 0.025;
constexpr double rewards_fade_step = 0.05;

constexpr Point ok_button_place{xQuad_Center(1), g_Battle_UI_Height - UI_y(0.025)};

} // namespace

void obj_Match_Ender::on_create()
{
    depth = results_depth;
    visible = false;
    // reckon_rewards() branches on this flag, so it has to be set first.
    Miss_True = game().current_level().Level_State != LEVEL_COMPLETE;
    stop_the_fighting();
    reckon_rewards();

    // The pages are laid out at fixed points of the home view, so the view has to be back there
    // when they are drawn.
    game().view = home_view;
    game().the<obj_Screen_Shake_Controll>().scr_Screen_Shake_Center();
    flash();
}

void obj_Match_Ender::stop_the_fighting()
{
    game().battle().Battle_Mode = Battle_Phase::Live;
    game().destroy_all<obj_Turn_Controller>();
    game().destroy_all<obj_Live_GUI>();
    game().destroy_all<obj_Tactical_GUI>();
    game().destroy_all<obj_Projectiles>();
    for (obj_Battle_End_Button& surrender : game().all<obj_Battle_End_Button>()) {
        surrender.Kill_Self = true;
    }
}

// The bar and the corner start from the player's values before the commit and are told the gain
// separately, so this has to run before scr_Save_Globals().
void obj_Match_Ender::reckon_rewards()
{
    if (Miss_True) {
        rewards = scr_Match_End_Mission_Initialize(game(), Winner);
    } else {
        const Level_Record& level = game().current_level();
        // With one star the second objective is shown; with all of them there is no next one to
        // name.
        Objective_Display = level.Objective_Complete < most_stars
                                ? level.Mission_Objective(level.Objective_Complete + 1)
                                : texts::destroy_enemy_carrier;
        rewards = scr_Match_End_Objective_Initialize(game(), Winner);
    }
    const obj_Player1& player = game().player1();
    experience_bar = {player.Command_Level, player.EXP, rewards.Match_End_EXP};
    factory_corner = {player.Scrap_Factory_Scrap, rewards.Factory_Scrap};
}

void obj_Match_Ender::on_alarm(int index)
{
    // The unlock alarm also swaps the picture, so the salvage button of a won mission turns into a
    // plain OK button here.
    if (index == button_alarm) {
        create_ok_button();
    } else if (OK_Button_ID) {
        OK_Button_ID->Locked = false;
        OK_Button_ID->Button_Sprite = &spr_Results_OK_Button;
        OK_Button_ID->Press_Sound = &snd_OK;
    }
}

void obj_Match_Ender::step()
{
    if (!opened) {
        open();
    }
    if (Mode != Results_Page::Summary) {
        factory_corner.step(!Disappearing);
    }
    if (Display_EXP_Bar) {
        experience_bar.fill();
    }

    // The fade takes precedence over the pages, so no further press of OK is acted on once the
    // screen is leaving.
    if (Disappearing) {
        fade_out();
    } else if (Mode == Results_Page::Summary) {
        run_summary();
    } else if (Mode == Results_Page::Rewards) {
        run_rewards();
    } else if (Mode == Results_Page::Promotion) {
        run_promotion();
    }
    // A test of its own rather than another branch, so that the message starts in the same step in
    // which close_rewards() selects this page.
    if (Mode == Results_Page::Closing_Message) {
        run_closing_message();
    }
}

void obj_Match_Ender::open()
{
    opened = true;
    visible = true;
    alarm[button_alarm] = summary_wait;
    for (obj_Battle_UI& launch_bar : game().all<obj_Battle_UI>()) {
        launch_bar.Disappearing = true;
    }
    // The mode alone: the battle is torn down only when the results are left.
    game().controller().Mode = Screen_Mode::Match_End;

    if (Miss_True) {
        Draw_Alpha = mission_box_alpha;
        roll_enemy_level_up(game(), Winner);
    } else {
        Draw_Alpha = Mode2_Draw_Alpha = 1;
        open_rewards();
    }
}

void obj_Match_Ender::create_ok_button()
{
    auto& button = game().create<obj_Generic_Button>(
        ok_button_place, Miss_True && player_won() ? spr_Results_Salvage_Button : spr_Results_OK_Button);
    button.depth = results_counter_depth;
    // One fade step ahead of the box: 0.925 on a mission. The cap keeps it at 1 on a replay, whose
    // box is already opaque.
    button.Draw_Alpha = std::min(Draw_Alpha + Fade_Step, 1.0);
    // A replay is on its rewards by now, so its button is created locked at 15 steps and freed at
    // 30 by the alarm that open_rewards() set.
    button.Locked = Mode != Results_Page::Summary;
    OK_Button_ID = &button;
}

void obj_Match_Ender::lock_ok_button_for(int steps)
{
    if (OK_Button_ID) {
        OK_Button_ID->Locked = true;
    }
    alarm[unlock_alarm] = steps;
}

bool obj_Match_Ender::ok_was_pressed()
{
    return OK_Button_ID && OK_Button_ID->take_press();
}

void obj_Match_Ender::flash()
{
    game().create<obj_Flash_Bang>(position());
}

void obj_Match_Ender::run_summary()
{
    if (player_won()) {
        parade.step(game());
    }
    if (!ok_was_pressed()) {
        return;
    }
    if (player_won() || rewards.Consolation_Scrap) {
        open_rewards();
    } else {
        // The page changes before the fade because the summary's defeat text does not follow
        // Draw_Alpha and would stay at full strength to the end.
        Mode = Results_Page::Rewards;
        Disappearing = true;
    }
}

void obj_Match_Ender::open_rewards()
{
    Mode = Results_Page::Rewards;
    lock_ok_button_for(rewards_wait);
    if (!Miss_True) {
        bring_in_replay_rewards();
    } else if (player_won()) {
        bring_in_salvage();
    } else {
        bring_in_consolation();
    }
}

// The icons of both sides burst, but the counters are given their amounts from the rewards, not
// from the pieces that fly.
void obj_Match_Ender::bring_in_salvage()
{
    for (obj_Match_Ender_Ship& icon : game().all<obj_Match_Ender_Ship>()) {
        icon.explode(rewards);
    }
    game().create<obj_Counter>(mission_scrap_place, Reward_Kind::Scrap, rewards.Match_End_Scrap);
    game().create<obj_Counter>(mission_oil_place, Reward_Kind::Oil, rewards.Match_End_Oil);
    game().create<obj_Counter>(mission_exp_place, Reward_Kind::EXP, rewards.Match_End_EXP);
}

void obj_Match_Ender::bring_in_consolation()
{
    // run_summary() leads here only when there is scrap to give, so the 0 is a mere fallback.
    bring_in_scrap(rewards.Consolation_Scrap.value_or(0));
    bring_in_gun(consolation_gun_place);
}

void obj_Match_Ender::bring_in_replay_rewards()
{
    bring_in_gun(third_star_gun_place);
    if (rewards.power_up_prize) {
        game().create<obj_Counter>(power_up_prize_place, Reward_Kind::Weapon, 1);
    }
    // Scrap and oil can share one place because only one of them is the reward. Experience gets no
    // counter; its bar stands at the same height and fills at once.
    if (rewards.Mission_Reward1 == Reward_Kind::Scrap) {
        bring_in_scrap(rewards.Match_End_Scrap);
    } else if (rewards.Mission_Reward1 == Reward_Kind::Oil) {
        game().create<obj_Counter>(single_reward_place, Reward_Kind::Oil, rewards.Match_End_Oil);
    }
    Display_EXP_Bar = rewards.Mission_Reward1 == Reward_Kind::EXP;
}

void obj_Match_Ender::bring_in_scrap(int scrap)
{
    game().create<obj_Counter>(single_reward_place, Reward_Kind::Scrap, scrap);
    fling_scrap_from_screen_edges(game(), single_reward_place);
}

void obj_Match_Ender::bring_in_gun(Point slot)
{
    // The gun is recorded as well as shown, since scr_Save_Globals() is handed the rewards and not
    // the flying objects. A second call would record it twice.
    if (const std::optional<Kind> gun = rewards.Consolation_Gun) {
        game().create<obj_Gun_Salvage>({game().effects_random.real(0, x_End), y_End}, *gun, slot);
        rewards.Dropped_Guns.push_back(*gun);
    }
}

void obj_Match_Ender::run_rewards()
{
    // On a mission the bar waits until the experience counter has finished, and stays away if
    // nothing was earned.
    for (const obj_Counter& counter : game().all<obj_Counter>()) {
        if (counter.My_Type == Reward_Kind::EXP && counter.is_complete() && counter.Total_Value > 0) {
            Display_EXP_Bar = true;
        }
    }
    // After a mission the captions stay hidden for the 30 steps of the lock and then take 20 more
    // to appear. A replay starts at 1 already.
    if (OK_Button_ID && !OK_Button_ID->Locked) {
        Mode2_Draw_Alpha = std::min(Mode2_Draw_Alpha + rewards_fade_step, 1.0);
    }
    if (ok_was_pressed()) {
        close_rewards();
    }
}

void obj_Match_Ender::close_rewards()
{
    // If the last level also brings a promotion, its sound is played but the closing message takes
    // the place of the promotion page.
    const bool campaign_won = player_won() && game().is_current_level(final_level);
    if (!campaign_won && !promotion_is_due()) {
        Disappearing = true;
        return;
    }

    flash();
    for (obj_Counter& counter : game().all<obj_Counter>()) {
        counter.dismiss();
    }
    game().destroy_all<Flying_Salvage>();
    if (promotion_is_due()) {
        game().play_if_sound_on(snd_New_Scientist);
    }

    if (campaign_won) {
        Mode = Results_Page::Closing_Message;
        // The message page ends when the message is gone, not on a press.
        OK_Button_ID.destroy();
    } else {
        Mode = Results_Page::Promotion;
        lock_ok_button_for(promotion_wait);
    }
}

void obj_Match_Ender::run_promotion()
{
    game().destroy_all<obj_Aircraft>();
    if (ok_was_pressed()) {
        flash();
        Disappearing = true;
        // Nothing is left to fade, so fade_out() hands over in the next step.
        Draw_Alpha = 0;
    }
}

void obj_Match_Ender::run_closing_message()
{
    game().destroy_all<obj_Aircraft>();
    scr_New_Message(game(), closing_message);
    if (game().any<obj_Incoming_Message>()) {
        return;
    }
    // This page never passes through hand_over(), so it has to commit the rewards itself.
    scr_Save_Globals(game(), Winner, rewards);
    scr_Save_Win(game());
    scr_Save_Game(game());

    // This road changes no screen mode, so the controller tears nothing down.
    game().clear_battle();
    game().go_to_room(rm_Win_Screen);
}

void obj_Match_Ender::fade_out()
{
    // Repeated subtraction leaves rounding errors, so a value close to one step is taken as the
    // last and becomes exactly 0. From 0.9 the fade takes 36 steps, from 1 it takes 40.
    Draw_Alpha = nearly_equal(Draw_Alpha, Fade_Step) ? 0 : std::max(Draw_Alpha - Fade_Step, 0.0);
    // Taking the smaller value keeps rewards that were still fading in from brightening as the box
    // goes.
    Mode2_Draw_Alpha = std::min(Mode2_Draw_Alpha, Draw_Alpha);
    for (obj_Counter& counter : game().all<obj_Counter>()) {
        counter.Draw_Alpha = Draw_Alpha;
    }
    if (OK_Button_ID) {
        OK_Button_ID->Draw_Alpha = Draw_Alpha;
    }
    if (Draw_Alpha <= 0) {
        hand_over();
    }
}

void obj_Match_Ender::hand_over()
{
    obj_Game_Controller& controller = game().controller();
    game().player1().Match_Ships_Lost.clear();
    // A tutorial battle is left without scr_Save_Globals(), so its rewards are not committed.
    if (controller.g_Tutorial_On) {
        controller.g_Tutorial_On = false;
        controller.change_mode(Screen_Mode::Mission_Control);
    } else {
        scr_Save_Globals(game(), Winner, rewards);
        controller.change_mode(Screen_Mode::Arms_Race);
    }
}

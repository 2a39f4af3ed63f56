#pragma once

#include "campaign/results/experience_bar.hpp"
#include "campaign/results/parade.hpp"
#include "campaign/results/rewards.hpp"
#include "campaign/results/salvage.hpp"
#include "core/game.hpp"

#include <string>

class obj_Generic_Button;

/// In the order in which they can follow one another. A replay has no summary.
enum class Results_Page : std::uint8_t { Summary, Rewards, Promotion, Closing_Message };

/// The results screen of one battle. It shows what was earned, and commits it when it is left.
class obj_Match_Ender : public obj_Battle {
public:
    explicit obj_Match_Ender(Side winner) : Winner(winner) {}

    const Side Winner;
    /// Fixed at creation, so that a mission stays one after the commit has completed its level.
    bool Miss_True = true;
    Match_Rewards rewards;

    Results_Page Mode = Results_Page::Summary;
    bool Disappearing = false; ///< It is fading out toward the next screen.
    Handle<obj_Generic_Button> OK_Button_ID;

    double Draw_Alpha = 0;       ///< Of the box and the summary.
    double Mode2_Draw_Alpha = 0; ///< Of the rewards.

private:
    static constexpr int button_alarm = 0;
    static constexpr int unlock_alarm = 1;

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;

    bool player_won() const { return Winner == Side::Player1; }
    bool promotion_is_due() const { return player_won() && experience_bar.promotes(); }

    void stop_the_fighting();
    void reckon_rewards();
    void open();
    void create_ok_button();
    void lock_ok_button_for(int steps);
    bool ok_was_pressed();
    void flash();

    void run_summary();
    void open_rewards();
    void bring_in_salvage();
    void bring_in_consolation();
    void bring_in_replay_rewards();
    void bring_in_scrap(int scrap);
    void bring_in_gun(Point slot);
    void run_rewards();
    void close_rewards();
    void run_promotion();
    void run_closing_message();
    void fade_out();
    void hand_over();

    // Its pages are drawn in results_pages.cpp.
    void draw_banner(Canvas& canvas) const;
    void draw_summary(Canvas& canvas) const;
    void draw_salvage(Canvas& canvas);
    void draw_consolation(Canvas& canvas) const;
    void draw_objective(Canvas& canvas) const;
    void draw_replay_rewards(Canvas& canvas);
    void draw_promotion(Canvas& canvas) const;

    bool opened = false;
    bool Display_EXP_Bar = false;
    std::string Objective_Display;
    Parade parade;
    Experience_Bar experience_bar;
    Factory_Corner factory_corner;
};

#pragma once

#include "core/game.hpp"
#include "hub/mission_control/level_card.hpp"

class obj_Generic_Button;

/// Mission Control: the card under the chart, from which the player browses the levels, starts one or
/// goes back to the Arms Race.
class obj_MC_UI : public Game_Object {
public:
    /// The middle of the bar that leads to the Arms Race, on the GUI layer.
    static constexpr Point arms_race_bar{375, 1298};

    Handle<obj_Generic_Button> Start_Button_ID;
    Handle<obj_Generic_Button> Left_Button_ID;
    Handle<obj_Generic_Button> Right_Button_ID;

    Level_Card card;
    bool New_Level = true;      ///< Asks for the card to be made anew.
    int Starter_Countdown = 30; ///< START does nothing until it has run out.
    bool Timeout = false;       ///< The tap that closed a message must not also leave for the Arms Race.
    bool Arms_Race_Return_Enabled = false;

    /// Whether a level's message is on its way. Nobody leaves before it has arrived.
    bool Message_Incoming() const;

    /// Whether the screen is fading toward a battle or the Arms Race. Nothing more can be chosen then.
    bool is_leaving() const;

    // What an incoming message does to the screen.
    void hide_buttons();
    void show_buttons();
    void start_timeout(int frames);

private:
    void on_create() override;
    void on_alarm(int index) override;
    void on_press() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    void answer_buttons();
    void answer_start();
    void follow_current_level();
    void choose(Level_Kind level);
    void rebuild_card();
    void count_down_to_battle();
    void count_down_to_arms_race();

    Level_Kind Previous_Level{};
    bool Blink = true;
    int Match_Countdown = 0;
    int Switching_To_Arms_Race_Counter = 0;
};

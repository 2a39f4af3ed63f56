#pragma once

#include "core/game.hpp"
#include "hub/title/options_page.hpp"

#include <optional>

class obj_Generic_Button;
class obj_Main_Menu_Button;

/// The title screen: offers the two difficulties and the options page.
class obj_Main_Menu : public Game_Object {
public:
    Handle<obj_Main_Menu_Button> Easy_Button;
    Handle<obj_Main_Menu_Button> Hard_Button;
    Handle<obj_Generic_Button> Options_Button;
    Handle<obj_Options_Page> options_page; ///< Empty while the page is closed.

private:
    enum class Choice : std::uint8_t { Start_Game, Load_Game };

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void create_buttons();
    void toggle_options_page();
    void answer_difficulty_buttons();
    void choose(Difficulty_Level difficulty);
    void fade_out_and_hand_over();

    std::optional<Choice> choice;
    int Fade_In_Black = 50; ///< Percent.
    double Fade_To_Black_Alpha = 0;
};

#pragma once

#include "core/game.hpp"

#include <array>
#include <string_view>

class obj_Rectangle_Button;

/// Closes a won campaign: counts up both sides' statistics, rates the player and restarts the game.
class obj_Win_Screen : public Game_Object {
public:
    Handle<obj_Rectangle_Button> OK_Button_ID; ///< Empty until everything has been shown.

private:
    enum class Stage : std::uint8_t { Heading, Counting, Rating, Button };

    struct Counter {
        int Final = 0;
        int Count = 0;
    };

    struct Row {
        std::string_view label;
        int count_step = 1;
        Counter player;
        Counter enemy;
    };

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void pulse();
    void enter(Stage next);
    void count_row();
    void offer_button();
    void draw_rows(Canvas& canvas, double alpha) const;

    Stage Mode = Stage::Heading;
    int frames_in_stage = 0;
    double fade_in = 0;
    int Alpha_Flux = 0;
    bool Alpha_Flux_On = true;
    std::array<Row, 3> rows;
    std::size_t Counter_i = 0;
    std::string_view Rating;
};

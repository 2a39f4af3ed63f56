#pragma once

#include "platform/geometry.hpp"

#include <string_view>

class Canvas;

/// The results' bar that fills from the player's experience before the battle to that after it.
class Experience_Bar {
public:
    Experience_Bar() = default;
    Experience_Bar(int command_level, int EXP, int earned);

    /// Whether the experience earned reaches the next rank.
    bool promotes() const;

    void fill();

    /// Bears `label` until it is full and announces a promotion.
    void draw(Canvas& canvas, Point center, std::string_view label, double alpha);

private:
    void draw_promotion_ghost(Canvas& canvas, Point center, double alpha);

    int Command_Level = 0;
    int EXP_Total = 0;
    double EXP_Counter = 0;
    double EXP_Step = 0;
    double Promotion_Scaleup = 0;
    double Promotion_Alpha = 1;
};

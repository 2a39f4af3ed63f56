#pragma once

#include "core/game.hpp"

/// A level on the chart: its number, its state and its stars.
class obj_Level_Marker : public Game_Object {
public:
    explicit obj_Level_Marker(Level_Record& level) : level(level) {}

    /// Red while the level is locked, green while it is the current one, and otherwise blue.
    Color The_Color() const;

private:
    void step() override;
    void draw(Canvas& canvas) override;

    bool can_be_picked() const;
    void blink_while_new();
    Color rim_color() const;
    void draw_stars(Canvas& canvas) const;

    Level_Record& level; ///< The records outlive the chart.
    bool Blink = false;
    int Blink_Count = 0;
};

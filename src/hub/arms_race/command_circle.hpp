#pragma once

#include "hub/arms_race/arms_race.hpp"

/// The middle of the tech tree: the player's rank, with a popup of what it allows.
/// It also keeps and draws the two sides' arms-race scores.
class obj_Command_Circle : public obj_Mission_Control {
public:
    explicit obj_Command_Circle(obj_Arms_Race& screen);

    bool Pressed = false; ///< Its popup is open.
    Handle<obj_Generic_Button> OK_Button_ID;

private:
    void on_press_inside() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void draw_score_bars(Canvas& canvas) const;
    void draw_exp_bar(Canvas& canvas, const Rect& area, Color color) const;
    void draw_rank(Canvas& canvas) const;
    void draw_popup(Canvas& canvas) const;

    Handle<obj_Arms_Race> screen;

    // The scores as shown, counting up.
    double Player1_AR_Score = 0;
    double Player2_AR_Score = 0;
};

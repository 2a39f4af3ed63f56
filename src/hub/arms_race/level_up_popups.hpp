#pragma once

#include "hub/arms_race/arms_race.hpp"

class obj_Rectangle_Button;

/// News on entering the Arms Race. It opens in a flash, and gets its OK once that has faded.
class Level_Up_Popup : public obj_Mission_Control {
public:
    Handle<obj_Rectangle_Button> OK_Button;

protected:
    Level_Up_Popup(const Sprite& panel, double button_y, Color button_color);

    virtual void acknowledge(obj_Arms_Race& screen) = 0;
    virtual void draw_news(Canvas& canvas) = 0;

private:
    void step() final;
    void draw(Canvas& canvas) final;

    void create_ok_button();

    double button_y;
    Color button_color;
    int Flash = 100; ///< The flash's opacity, in percent.
};

/// Announces the scientist that the last battle brought.
class obj_Player1_Levelup : public Level_Up_Popup {
public:
    obj_Player1_Levelup();

private:
    void on_create() override;
    void acknowledge(obj_Arms_Race& screen) override { screen.scientist_acknowledged(); }
    void draw_news(Canvas& canvas) override;
};

/// Announces the technology that the enemy has just gained or improved.
class obj_Player2_Levelup : public Level_Up_Popup {
public:
    explicit obj_Player2_Levelup(Kind type);

    const Kind Upgraded_Object;

private:
    void on_create() override;
    void on_alarm(int index) override;
    void acknowledge(obj_Arms_Race& screen) override { screen.enemy_level_up_acknowledged(); }
    void draw_news(Canvas& canvas) override;

    bool Blink = true;
};

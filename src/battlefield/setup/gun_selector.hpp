#pragma once

#include "core/game.hpp"

class Upgrade_Menu;

/// The ring over one gun slot of the ship's large picture. A press makes it the slot that is fitted next.
class obj_Gun_Selector_Button : public Game_Object {
public:
    obj_Gun_Selector_Button(Upgrade_Menu& menu, int slot);

    const int Slot; ///< From 0.

private:
    void on_press_inside() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void open_up();
    void swing();

    Handle<Upgrade_Menu> menu;
    double radius = 1;
    double growth = 3;
    double arm_length = 0;
    double cross_angle = 0;
    bool fully_open = false;
    bool widening = true;
};

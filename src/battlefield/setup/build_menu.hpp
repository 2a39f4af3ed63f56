#pragma once

#include "battlefield/setup/setup_menu.hpp"

#include <array>

/// The ship factory: a button for each kind of warship, over a row that counts the fleet against its limit.
class Build_Menu : public Setup_Menu {
public:
    explicit Build_Menu(obj_Match_Setup& setup) : Setup_Menu(setup) {}

    /// Null for the menu's first moments.
    obj_Generic_Button* button_for(Kind ship) const;

private:
    void on_create() override;
    void on_alarm(int index) override;
    void answer_presses() override;
    void draw_page(Canvas& canvas) override;

    void make_buttons();
    void draw_limit_row(Canvas& canvas) const;

    std::array<Handle<obj_Generic_Button>, 3> ship_buttons;
};

#pragma once

#include "battlefield/setup/setup_menu.hpp"

#include <vector>

class obj_Ships;

/// Fits guns to a placed ship: from the stock while it lasts, and then for scrap, on a second tap.
class Upgrade_Menu : public Setup_Menu {
public:
    Upgrade_Menu(obj_Match_Setup& setup, obj_Ships& ship);

    Handle<obj_Ships> Selected_Ship_ID;
    int Selected_Gun_Slot = 0; ///< From 0.
    Handle<obj_Generic_Button> Guide_Button_ID;

    obj_Generic_Button* button_for(Kind gun) const;

private:
    struct Gun_Button {
        Kind gun;
        Handle<obj_Generic_Button> button;
        bool has_guide; ///< The gun could be had when the menu opened.
    };

    void on_create() override;
    void answer_presses() override;
    void draw_page(Canvas& canvas) override;
    void draw_gui(Canvas& canvas) override;

    void add_gun_button(Kind gun, Point at);
    void choose(Kind gun, obj_Generic_Button& button);
    void fit(Kind gun);
    void scr_Check_Switch_Gunslot();
    bool is_available(Kind gun) const;

    std::vector<Gun_Button> gun_buttons;
};

/// Whether any gun but the deck gun is in stock.
bool scr_Player_Has_Weapons_In_Inventory(const obj_Player1& player);

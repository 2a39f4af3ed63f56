/*
 * Carries what the setup's menus have in common: their buttons, their link to the setup and the
 * order of a step. A derived menu adds buttons through add_button and fills in answer_presses and
 * draw_page; step and draw are final and call these. A menu whose setup is gone closes itself.
 */
#include "battlefield/setup/setup_menu.hpp"

#include "assets.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "battlefield/setup/setup_panel.hpp"
#include "core/ui/buttons.hpp"

Setup_Menu::Setup_Menu(obj_Match_Setup& setup) : setup(&setup)
{
    // Younger than the setup, so drawn over its panel.
    depth = setup_panel_depth;
}

void Setup_Menu::close()
{
    // The buttons are objects of their own and outlive the menu, so they are told to fade out
    // before it is destroyed.
    for (const auto& button : buttons) {
        button->Fade_Away_And_Disappear = true;
    }
    destroy();
}

obj_Generic_Button& Setup_Menu::add_button(Point at, double scale)
{
    return *buttons.emplace_back(&game().create<obj_Generic_Button>(at, spr_Square_Button, scale));
}

void Setup_Menu::step()
{
    if (!setup) {
        close();
        return;
    }
    for (const auto& button : buttons) {
        button->fade_to_full();
    }
    answer_presses();
}

void Setup_Menu::draw(Canvas& canvas)
{
    if (setup->shows_panel()) {
        draw_page(canvas);
    }
}

#pragma once

#include "battlefield/setup/setup_menu.hpp"
#include "core/fleet_entry.hpp"

/// Presents the ship in hand, and points at the waters where it may go.
class Placement_Menu : public Setup_Menu {
public:
    Placement_Menu(obj_Match_Setup& setup, const Fleet_Entry& ship) : Setup_Menu(setup), ship(ship) {}

private:
    void draw_page(Canvas& canvas) override;

    Fleet_Entry ship;
    int frames_shown = 0;
};

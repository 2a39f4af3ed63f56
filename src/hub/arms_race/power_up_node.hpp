#pragma once

#include "hub/arms_race/node.hpp"

/// The node of a power-up. Its popup equips a battle power-up, or refines the Scrap Factory's store.
class obj_Power_Up_Node : public obj_AR_Node {
public:
    obj_Power_Up_Node(obj_Arms_Race& screen, Power_Up power_up, double icon_scale);

    const Power_Up My_Weapon;
    Handle<obj_Rectangle_Button> Wp1_Button_ID;
    Handle<obj_Rectangle_Button> Wp2_Button_ID;
    Handle<obj_Rectangle_Button> Upgrade_Factory_ID; ///< REFINE SCRAP.

    Node_State state() const override;

private:
    void on_create() override;
    void run() override;
    void create_popup_buttons() override;
    void draw_node(Canvas& canvas) const override;
    void draw_popup_details(Canvas& canvas) const override;

    bool is_factory() const { return My_Weapon == WEAPON_SCRAP_FACTORY; }
    int stock() const;
    void run_factory();
    void run_slots();
    void label_slots();

    int Factory_Display_Scrap = 0; ///< Counts up to the factory's store.
};

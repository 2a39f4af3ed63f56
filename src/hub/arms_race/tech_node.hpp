#pragma once

#include "hub/arms_race/node.hpp"

/// The node of a ship, gun, aircraft or the carrier: researched with science, upgraded with oil.
/// It also shows how far the enemy has come with it.
class obj_Tech_Node : public obj_AR_Node {
public:
    obj_Tech_Node(obj_Arms_Race& screen, Kind type, double icon_scale);

    const Kind Value;
    Handle<obj_Rectangle_Button> Do_Button_ID; ///< The popup's RESEARCH or UPGRADE.
    bool Player_2_Blink = false;               ///< The enemy has just gained or improved it.

    Node_State state() const override;

    /// Whether it is owned, below the rank's limit and can be paid for.
    bool can_upgrade_now() const;

private:
    static constexpr int research_hint_alarm = 0;
    static constexpr int upgrade_hint_alarm = 1;

    void on_alarm(int index) override;
    void run() override;
    void create_popup_buttons() override;
    void draw_node(Canvas& canvas) const override;
    void draw_popup_details(Canvas& canvas) const override;

    int Player_Level() const;
    int Upgrade_Oil_Price() const;
    bool is_below_cap() const;
    bool oil_covers_upgrade() const;

    void schedule_hints();
    void research_or_upgrade();

    void draw_enemy_standing(Canvas& canvas) const;
    void draw_level_marks(Canvas& canvas, Side side, double alpha) const;
    void draw_action(Canvas& canvas) const;

    bool Tutorial_Message_Sent = false;
};

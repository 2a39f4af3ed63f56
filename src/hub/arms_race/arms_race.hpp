#pragma once

#include "core/game.hpp"

class obj_Generic_Button;

// The layers of the Arms Race, from the back.
inline constexpr double tech_tree_depth = -10;
inline constexpr double tech_node_depth = -11;
inline constexpr double tech_popup_depth = -12;
inline constexpr double arms_race_header_depth = -14;
inline constexpr double level_up_depth = -15;

/// The family of everything on the Arms Race screen, which goes when the screen is left.
class obj_Mission_Control : public Game_Object {};

/// The tech-tree screen between battles. It creates everything else that is on it.
class obj_Arms_Race : public obj_Mission_Control {
public:
    Handle<obj_Generic_Button> OK_Button;
    bool Popup = false; ///< A node or the rank circle has its popup open.

    // Each from the entry until its popup has been acknowledged.
    bool Player1_Levelup = false;
    bool Player2_Levelup = false;

    double Background_Alpha = 0; ///< The pulse of the tree's lines.

    /// Whether a node or the rank circle may open its popup. One opened under a level-up would lie
    /// unseen, with its purchase beneath the level-up's OK.
    bool takes_presses() const { return !Popup && !Player1_Levelup && !Player2_Levelup; }

    void scientist_acknowledged();
    void enemy_level_up_acknowledged();

private:
    static constexpr int scientist_alarm = 0;
    static constexpr int enemy_alarm = 1;

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void schedule_level_ups();
    void create_nodes();
    bool may_leave() const;
    void pulse_background();

    bool Changing = false; ///< The screen is dark enough to hand over.
    bool Fade_In = true;
};

/// The bar with the title and the resources. It stays in front of the nodes' popups.
class obj_AR_Header : public obj_Mission_Control {
public:
    obj_AR_Header() { depth = arms_race_header_depth; }

private:
    void draw(Canvas& canvas) override;
};

/// Darkens the screen, and draws over it the panel of a node's or the rank circle's popup.
void draw_popup_panel(Canvas& canvas, Point anchor);

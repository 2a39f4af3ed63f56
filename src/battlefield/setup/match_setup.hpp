#pragma once

#include "core/fleet_entry.hpp"
#include "core/game.hpp"

#include <optional>
#include <vector>

class obj_Board_Controller;
class obj_Generic_Button;
class obj_Ships;
class Setup_Menu;

/// The screen before a battle, on which the player places, buys and arms ships.
/// One menu at a time fills its panel: `Build_Menu`, `Placement_Menu` or `Upgrade_Menu`.
class obj_Match_Setup : public Game_Object {
public:
    bool Start_Match = false; ///< The match starts on this object's next step.

    // A placed ship arrives with a splash while the first is set and the second is not.
    bool Make_Splash = true;
    bool Current_Ship_Is_Purchased = false;

    std::optional<Fleet_Entry> Ship_In_Hand; ///< It waits for a tap on the board.
    std::optional<Quad> Empty_Spot_Selected; ///< Where the next ship that is bought will go.
    bool Gun_Guide_On = false;               ///< The guns' legend stays up from ship to ship.
    Handle<obj_Generic_Button> OK_Button_ID;
    Handle<obj_Generic_Button> Return_Button_ID;

    /// A tap on the board: it places the ship in hand, picks a ship to arm, or picks a spot to build on.
    void touch_quad(Quad quad);

    /// Pays for a ship and takes it in hand.
    void buy(Kind ship);

    /// The destroyers, cruisers and battleships on the board.
    int Ship_Counter() const;

    /// Replays and the first two levels start by themselves, and show no panel.
    bool shows_panel() const;

private:
    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void scr_Match_Setup_Initialize();
    void count_scrap_down();
    void offer_gun_hint();
    void work_buttons();
    void start_match();
    bool presses_ok_itself() const;
    bool is_tutorial() const;

    void answer_ok();
    bool can_build_a_ship() const;
    void tick_auto_start();
    obj_Board_Controller& board() const;

    // In ship_placement.cpp.
    void take_next_carried_ship();
    void place_on_chosen_spot();
    obj_Ships& place_ship_in_hand(Quad quad);
    void select_for_fitting(obj_Ships& ship);
    void show(Setup_Menu& menu);
    void show_build_menu();

    bool Match_Setup_Initialized = false;
    std::vector<Fleet_Entry> Ship_Queue; ///< The carried ships still to come, the next one last.
    Handle<Setup_Menu> Menu;
    int Display_Scrap = 0;
    bool Scrap_Sound_On = true;
    int TIMER = 180; ///< Ticks until the match starts by itself.
    bool Tutorial_Phonecall_Sent = false;
};

#pragma once

#include "core/game.hpp"
#include "units/effects/blasts.hpp"

class obj_Carriers;

/// Made by a sinking carrier, on its spot. It names the winner, strikes the losing side, shows a mission's
/// last explosion and hands over to the results.
class obj_Battle_End_Cameraman : public obj_Battle {
public:
    Side Winner = Side::Player1;

private:
    void on_create() override;
    void step() override;

    Side decide_winner() const;
    void strike_losers();
    void fail_objective_if_ships_are_left();
    void zoom_in();
    void hand_over();

    Handle<obj_Carriers> TargetID; ///< The carrier that explodes. None does in a replay.
    Timed_Blast blast;
    Rect starting_view;
    int Step = 0;
};

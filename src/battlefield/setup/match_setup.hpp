#pragma once

#include "core/game.hpp"

/// The screen before a battle, on which the player places, buys and arms ships.
class obj_Match_Setup : public Game_Object {
public:
    bool Start_Match = false; ///< The match starts on this object's next step.

    // A placed ship arrives with a splash while the first is set and the second is not.
    bool Make_Splash = true;
    bool Current_Ship_Is_Purchased = false;
};

#pragma once

#include "core/ui/buttons.hpp"
#include "support/game_rig.hpp"

// The scripted player's next gesture on each screen. One that finds nothing to do lets no time pass.

void play_setup(Game_Rig& rig);
void play_tactical_phase(Game_Rig& rig);
void play_squadron_phase(Game_Rig& rig);
void play_deploy_phase(Game_Rig& rig);
void play_live_phase(Game_Rig& rig);
void play_arms_race(Game_Rig& rig);

/// Taps the button if it is there and not locked.
inline void tap_when_ready(Game_Rig& rig, const Handle<Button>& button)
{
    if (button && !button->Locked) {
        rig.tap(button->tap_point());
    }
}

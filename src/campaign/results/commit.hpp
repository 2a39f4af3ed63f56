#pragma once

#include "core/kinds.hpp"

class Game;
struct Match_Rewards;

/// Writes a finished battle into the campaign: the one place where its rewards reach the player.
void scr_Save_Globals(Game& game, Side winner, const Match_Rewards& rewards);

#pragma once

#include "core/kinds.hpp"

class Game;
class Level_Record;

/// What is left of `scrap` at this point of the campaign, before the Scrap Factory's share.
int scr_Scrap_Nurf(const Game& game, int scrap);

// What a simulator replay of a level pays, by the kind of its first reward.
int scr_Obj_Scrap_Reward(const Level_Record& level);
int scr_Obj_Oil_Reward(const Level_Record& level);
int scr_Obj_EXP_Reward(const Level_Record& level);

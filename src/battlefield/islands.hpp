#pragma once

#include "battlefield/board.hpp"
#include "core/game.hpp"

/// Mind the sense: true for WATER, false for the current level's land.
bool scr_Is_Island_Spot(const Game& game, Quad quad);

/// Whether the player may start a ship there, if no other one is in the way.
bool is_in_home_waters(const Game& game, Quad quad);

/// Stands on the top left corner of a land quadrant until it has told the level's record so.
class obj_Impassable_Marker : public Game_Object {
private:
    void step() override;
};

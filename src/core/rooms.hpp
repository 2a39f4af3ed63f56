#pragma once

#include "core/kinds.hpp"
#include "platform/room.hpp"

// Each room is defined beside the screen that it holds.
extern const Room rm_init;
extern const Room rm_Main_Menu;
extern const Room rm_Main_Map;
extern const Room rm_Win_Screen;

const Room& battle_room(Level_Kind level);

// The battle rooms that have rules of their own.
extern const Room& rm_lvl_1_1;
extern const Room& rm_lvl_1_2;
extern const Room& rm_lvl_1_3;
extern const Room& rm_lvl_4_5;

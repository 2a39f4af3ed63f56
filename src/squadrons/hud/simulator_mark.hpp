#pragma once

class Canvas;
class Game;

/// Writes "SIMULATOR" over a replay's battle.
void scr_Draw_Simulator_Text(Canvas& canvas, const Game& game);

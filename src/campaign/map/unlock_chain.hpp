#pragma once

class Game;

/// Opens every level whose predecessor is won, and makes it the current one. Only on the chart.
void scr_Assess_Levels(Game& game);

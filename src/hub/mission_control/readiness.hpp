#pragma once

class Game;

/// How well the player's scrap, fleet and technology match the current level, in percent. May exceed 100.
double scr_Combat_Readiness_Calculate(const Game& game);

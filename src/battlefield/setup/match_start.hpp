#pragma once

class Game;

/// Ends the setup: brings the current level's enemy onto the board and opens the first live phase.
void start_battle(Game& game);

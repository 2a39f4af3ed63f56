#pragma once

class Game;

/// Throws if something is amiss that must hold after every frame, whatever the player does.
void check_invariants(const Game& game);

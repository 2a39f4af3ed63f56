#pragma once

#include "platform/color.hpp"

class Canvas;
class Game;

/// Draws the player's experience, scrap, science and oil in one right-aligned line centred on `y`.
void scr_Draw_Resources(const Game& game, Canvas& canvas, double y, Color color);

#pragma once

class Battle_Unit;
class Canvas;
class obj_Ships;

/// An aircraft's bar, shown once it is damaged.
void scr_Draw_Healthbar(Canvas& canvas, const Battle_Unit& aircraft);

/// A surface unit's bar, shown in the tactical and live phases.
void draw_surface_health_bar(Canvas& canvas, const Battle_Unit& unit);

/// A ship's bar and, in the tactical phase, its move hints and its under-fire bar.
void scr_Ships_Draw_Healthbar(Canvas& canvas, const obj_Ships& ship);

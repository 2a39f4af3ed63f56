#pragma once

class Battle_Unit;
class Game;

/// How many guns of the other side reach the unit's marker with their surface range.
int scr_Tactical_Targeting(const Battle_Unit& unit);

/// In the tactical phase, counts the threats to every ship and both carriers anew.
void scr_Tactical_Target_Reset(Game& game);

/// Takes every unit off the bomber run.
void scr_Initialize_Squad_Target(Game& game);

/// Numbers the enemy units that the planned bomber run has newly reached, and grows their marks.
/// Call it each step of a squadron that carries bombers, with that squadron's counter.
void scr_Squad_Target_Step(Game& game, int& Current_Squad_Target_Number);

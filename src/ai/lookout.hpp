#pragma once

// What the enemy makes of the player's forces.

class AI;
class Game;
class obj_AI_Carrier;
class obj_Ships;

/// Gives each of the player's surface markers its worth as a target: well armed and easy to sink is best.
void scr_AI_Update_Target_Values(const Game& game);

/// Raises the carrier's flag for each band of the enemy's half that a player's aircraft is over.
void scr_AI_Is_Player_Attacking_With_Planes(obj_AI_Carrier& carrier);

/// Works out all the carrier's attack flags afresh, and asks for a raid on a ship in the enemy's half.
void scr_Are_We_Being_Attacked(AI& driver, obj_AI_Carrier& carrier);

// Each picks the player's ship that lies farthest north among those that fit: the oldest on a tie, or null.
obj_Ships* scr_AI_Northernmost_Ship(const Game& game);
obj_Ships* scr_AI_Northernmost_Attacking_Ship(const Game& game);
obj_Ships* scr_AI_Player_Ship_Nearing_Carrier(const Game& game);
obj_Ships* scr_AI_West_Northernmost_Ship(const Game& game);
obj_Ships* scr_AI_East_Northernmost_Ship(const Game& game);

#pragma once

// When a submarine shows itself for the coming live phase. Otherwise it stays down.

class obj_Sub;
class Object;

/// Surfaces when any of the player's units is in range, and says whether it did.
bool scr_AI_Surface_Subs(obj_Sub& sub);

/// The same, but never under the player's guns.
void scr_AI_Stealth_Sub(obj_Sub& sub);

/// Surfaces only beside the one target.
void scr_AI_Assassin_Sub(obj_Sub& sub, const Object* target);

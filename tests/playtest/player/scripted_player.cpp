#include "playtest/player/scripted_player.hpp"

Scripted_Player::Scripted_Player(Game_Rig& rig, Difficulty_Level difficulty)
    : rig(rig), difficulty(difficulty)
{
}

void Scripted_Player::act()
{
    rig.step();
}

/*
 * Sets up what both sides own at the start of a campaign. Each on_create first fills the
 * technology table through scr_Create_Tech_Tree and then changes single entries, so its exceptions
 * must come after that call.
 */
#include "core/player_records.hpp"

#include "core/game_info.hpp"
#include "hub/progress.hpp"

#include <algorithm>

namespace {

constexpr std::array starting_technologies{Kind::obj_Deck_Gun, Kind::obj_Carrier, Kind::obj_Fighter,
                                           Kind::obj_Bomber};

/// More than a campaign can use up.
constexpr int deck_gun_stock = 10'000;

} // namespace

void Player_Record::scr_Create_Tech_Tree(int start_level)
{
    for (const Kind kind : g_Tech_Tree) {
        My_Tech_Tree[kind].level = start_level;
    }
    for (const Kind kind : starting_technologies) {
        My_Tech_Tree[kind].owned = true;
    }
}

void obj_Player1::on_create()
{
    scr_Create_Tech_Tree(0);
    scr_Assess_Tech_Tree(*this);
    Gun_Inventory[Kind::obj_Deck_Gun] = deck_gun_stock;

    // The two passive power-ups are never used up.
    Weapon_Inventory[WEAPON_SCRAP_REBUILDER] = 1;
    Weapon_Inventory[WEAPON_SCRAP_FACTORY] = 1;
}

void obj_Player2::on_create()
{
    scr_Create_Tech_Tree(game().info().Difficulty == DIFFICULTY_EASY ? 0 : 1);
    My_Tech_Tree[Kind::obj_Destroyer].owned = true;
    My_Tech_Tree[Kind::obj_AA_Gun] = {.owned = true, .level = 2};
    // Undoes the hard difficulty's start level of 1 for the carrier, which begins at 0 either way.
    My_Tech_Tree[Kind::obj_Carrier].level = 0;
}

void obj_Player2::step()
{
    // A World raised past last_world is brought back on the next step.
    World = std::min(World, last_world);
}

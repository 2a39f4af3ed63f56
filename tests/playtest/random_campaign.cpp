/*
 * Builds a save for a campaign in mid-course. It opens the map at the wanted level, overwrites the
 * player's progress with random draws, saves, and relaunches the rig. Experience is drawn before
 * the rest because the rank that follows from it sets which technologies may be owned and how far
 * they go. The draws share the caller's generator, so adding or reordering one changes each
 * campaign a seed gives from there on.
 */
#include "playtest/random_campaign.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "hub/progress.hpp"
#include "hub/saves/campaign_save.hpp"

namespace {

using enum Kind;

constexpr std::array hulls{obj_Destroyer, obj_Cruiser, obj_Battleship};
constexpr std::array guns{obj_Deck_Gun, obj_AA_Gun, obj_Distance_Cannon, obj_SAM, obj_Rocket};

void fill_stores(obj_Player1& player, Random& random)
{
    // Picking the ceiling first makes poor campaigns as common as rich ones; a single draw up to
    // the cap would seldom leave the player short.
    const int wealth = random.choose({50, 1000, resource_cap});
    player.Scrap = random.integer(0, wealth);
    player.Oil = random.integer(0, wealth);
    player.Scrap_Factory_Scrap = random.integer(0, wealth / 10);
    player.Science = random.integer(0, 3);
    for (const Kind gun : guns) {
        player.Gun_Inventory[gun] += random.integer(0, 2);
    }
    for (int& stock : player.Weapon_Inventory) {
        stock = random.integer(0, 3);
    }
}

void advance_technology(obj_Player1& player, Random& random)
{
    for (const Kind type : g_Tech_Tree) {
        const int limit = g_Command_Level_Tech(type, player.Command_Level);
        // A limit of zero or less means that this rank cannot have the technology. Of the others,
        // about one in five is skipped.
        if (limit > 0 && !one_in(random, 5)) {
            player.My_Tech_Tree[type] = {.owned = true, .level = random.integer(0, limit)};
        }
    }
    scr_Assess_Tech_Tree(player);
}

void build_fleet(obj_Player1& player, Random& random)
{
    player.Ships.clear();
    for (int ships = random.integer(0, player.ship_limit()); ships > 0; --ships) {
        Fleet_Entry ship{.kind = random.pick(hulls)};
        for (int slot = 0; slot < ship_info(ship.kind).gun_slots; ++slot) {
            ship.guns.at(slot) = random.pick(guns);
        }
        player.Ships.push_back(ship);
    }
}

void award_stars(Game& game, Random& random)
{
    for (Level_Record& level : game.all<Level_Record>()) {
        if (level.Level_State == LEVEL_COMPLETE) {
            level.set_stars(level.kind() == first_level ? 2 : random.integer(1, most_stars));
        }
    }
}

} // namespace

void save_random_campaign(Game_Rig& rig, Random& random, Level_Kind level, Difficulty_Level difficulty)
{
    rig.open_map({.level = level, .difficulty = difficulty, .hints = one_in(random, 3)});
    Game& game = rig.game();
    obj_Player1& player = game.player1();
    const int world = scr_World(level);
    game.player2().World = world;
    // A table entry of 1000 gives 500 to 1999 points. The index is one below the world, so worlds
    // must count from 1.
    player.EXP =
        random.integer(g_Command_Level_EXP.at(world - 1) / 2, 2 * g_Command_Level_EXP.at(world - 1) - 1);
    player.Command_Level = scr_XP_Command_Level(player.EXP);
    fill_stores(player, random);
    advance_technology(player, random);
    build_fleet(player, random);
    award_stars(game, random);
    // A Hard campaign needs the record of a win as well as the save itself; on other difficulties
    // the second call is not made.
    if (!scr_Save_Game(game) || (difficulty == DIFFICULTY_HARD && !scr_Save_Win(game))) {
        throw std::runtime_error("could not save a campaign to start from");
    }
    rig.relaunch();
}

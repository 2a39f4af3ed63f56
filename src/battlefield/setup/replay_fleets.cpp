/*
 * Puts together the player's side for a replay and sets it on the board. Below the full number of
 * stars the fleet comes from the fixed table; from then on it is drawn at random against a scrap
 * budget. Both ways yield entries without quadrants, and deploy_replay_fleet finds a berth for
 * each and spawns it before turning to the next. One count of tries runs through the whole fleet
 * and pushes the search from the front row back.
 */
#include "battlefield/setup/replay_fleets.hpp"

#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "campaign/level_record.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_info.hpp"
#include "units/spawn.hpp"

#include <algorithm>
#include <cmath>

namespace {

using enum Level_Kind;

constexpr Kind destroyer = Kind::obj_Destroyer;
constexpr Kind cruiser = Kind::obj_Cruiser;
constexpr Kind battleship = Kind::obj_Battleship;
constexpr Kind deck_gun = Kind::obj_Deck_Gun;
constexpr Kind aa_gun = Kind::obj_AA_Gun;
constexpr Kind sam = Kind::obj_SAM;
constexpr Kind cannon = Kind::obj_Distance_Cannon;
constexpr Kind rocket = Kind::obj_Rocket;

// One table row stands for `count` ships of the same hull and guns. The guns are listed by slot,
// so {aa_gun, cannon} and {cannon, aa_gun} are different ships.
struct Preset_Ships {
    Level_Kind level;
    int count;
    Kind ship;
    Gun_Loadout guns;
};

/// A level's rows are placed in this order. The first two levels have none.
constexpr auto presets = std::to_array<Preset_Ships>({
    {obj_lvl_1_3, 1, destroyer, {deck_gun}},
    {obj_lvl_1_3, 1, destroyer, {aa_gun}},
    {obj_lvl_1_4, 1, destroyer, {deck_gun}},
    {obj_lvl_1_5, 1, destroyer, {deck_gun}},
    {obj_lvl_2_1, 2, destroyer, {deck_gun}},
    {obj_lvl_2_2, 2, destroyer, {deck_gun}},
    {obj_lvl_2_3, 1, destroyer, {cannon}},
    {obj_lvl_2_3, 1, destroyer, {deck_gun}},
    {obj_lvl_2_3, 1, destroyer, {aa_gun}},
    {obj_lvl_2_4, 2, destroyer, {cannon}},
    {obj_lvl_2_5, 2, destroyer, {cannon}},
    {obj_lvl_2_5, 1, destroyer, {aa_gun}},
    {obj_lvl_3_1, 2, destroyer, {cannon}},
    {obj_lvl_3_1, 2, destroyer, {aa_gun}},
    {obj_lvl_3_2, 3, cruiser, {aa_gun, cannon}},
    {obj_lvl_3_3, 1, cruiser, {deck_gun, deck_gun}},
    {obj_lvl_3_3, 2, destroyer, {cannon}},
    {obj_lvl_3_3, 1, destroyer, {aa_gun}},
    {obj_lvl_3_4, 8, destroyer, {deck_gun}},
    {obj_lvl_3_5, 1, cruiser, {deck_gun, cannon}},
    {obj_lvl_3_5, 2, cruiser, {cannon, deck_gun}},
    {obj_lvl_3_5, 2, destroyer, {aa_gun}},
    {obj_lvl_3_6, 1, destroyer, {aa_gun}},
    {obj_lvl_3_6, 1, destroyer, {sam}},
    {obj_lvl_3_6, 1, cruiser, {deck_gun, deck_gun}},
    {obj_lvl_3_6, 1, destroyer, {rocket}},
    {obj_lvl_3_6, 1, cruiser, {deck_gun, cannon}},
    {obj_lvl_3_6, 1, destroyer, {aa_gun}},
    {obj_lvl_3_6, 4, cruiser, {deck_gun, cannon}},
    {obj_lvl_4_1, 1, battleship, {rocket, rocket, sam}},
    {obj_lvl_4_1, 2, destroyer, {cannon}},
    {obj_lvl_4_1, 2, cruiser, {deck_gun, deck_gun}},
    {obj_lvl_4_1, 2, destroyer, {aa_gun}},
    {obj_lvl_4_2, 1, destroyer, {sam}},
    {obj_lvl_4_2, 1, destroyer, {rocket}},
    {obj_lvl_4_2, 2, cruiser, {cannon, aa_gun}},
    {obj_lvl_4_2, 2, destroyer, {rocket}},
    {obj_lvl_4_2, 1, cruiser, {cannon, cannon}},
    {obj_lvl_4_2, 3, destroyer, {deck_gun}},
    {obj_lvl_4_2, 1, destroyer, {sam}},
    {obj_lvl_4_3, 1, battleship, {cannon, rocket, sam}},
    {obj_lvl_4_3, 3, cruiser, {cannon, cannon}},
    {obj_lvl_4_3, 2, destroyer, {deck_gun}},
    {obj_lvl_4_3, 1, destroyer, {aa_gun}},
    {obj_lvl_4_4, 2, battleship, {deck_gun, cannon, rocket}},
    {obj_lvl_4_4, 2, cruiser, {cannon, sam}},
    {obj_lvl_4_4, 2, cruiser, {deck_gun, cannon}},
    {obj_lvl_4_4, 2, destroyer, {sam}},
    {obj_lvl_4_4, 2, destroyer, {rocket}},
    {obj_lvl_4_4, 1, destroyer, {aa_gun}},
    {obj_lvl_4_5, 3, battleship, {deck_gun, cannon, rocket}},
    {obj_lvl_4_5, 3, cruiser, {cannon, aa_gun}},
    {obj_lvl_4_5, 2, destroyer, {aa_gun}},
    {obj_lvl_4_5, 3, destroyer, {rocket}},
    {obj_lvl_4_5, 1, destroyer, {cannon}},
});

constexpr double easy_patrol_bonus = 1.5;

// A fleet's tries at finding quadrants, counted over all its ships.
constexpr int last_try_in_front_row = 5;
// The count starts at 0 and the limits are inclusive: tries 0 to 5 go to the front row, 6 to 10 to
// the second, and 11 to 100 to any row from the front one back.
constexpr int last_try_in_second_row = 10;
constexpr int last_try = 100;

// The bands are compared with >=, so they rely on Level_Kind listing its levels in ascending
// order, and the highest band has to be tested first. The same holds for the guns below.
Kind scr_Randomize_Patrol_Ship(Level_Kind level, Random& random)
{
    if (level >= obj_lvl_3_6) {
        return random.choose({battleship, cruiser, destroyer});
    }
    return level >= obj_lvl_3_1 ? random.choose({cruiser, destroyer}) : destroyer;
}

Kind scr_Randomize_Patrol_Gun(Level_Kind level, Random& random)
{
    if (level >= obj_lvl_3_6) {
        return random.choose({deck_gun, aa_gun, rocket, cannon, sam});
    }
    if (level >= obj_lvl_3_1) {
        return random.choose({deck_gun, aa_gun, cannon});
    }
    return level >= obj_lvl_2_1 ? random.choose({deck_gun, aa_gun}) : deck_gun;
}

// The budget for a patrol. On easy, a Minimum_Scrap of 100 gives 150; otherwise it stays 100.
int Patrol_Scrap(const Game& game)
{
    const double bonus = game.info().Difficulty == DIFFICULTY_EASY ? easy_patrol_bonus : 1;
    return static_cast<int>(std::lround(game.current_level().Minimum_Scrap * bonus));
}

Quad draw_quad(int tries, Random& random)
{
    // The two ends of a range come up half as often as the rest.
    const auto between = [&](int low, int high) {
        // For 1 to 4, a draw below 1.5 gives 1, one from 1.5 to 2.5 gives 2, and one above 3.5
        // gives 4.
        return static_cast<int>(std::lround(random.real(low, high)));
    };
    constexpr int front_row = y_Quad_Player_Boundry + 1;
    int row = front_row;
    if (tries > last_try_in_second_row) {
        row = between(front_row, y_Quad_Count);
    } else if (tries > last_try_in_front_row) {
        row = front_row + 1;
    }
    return {between(1, x_Quad_Count), row};
}

// Tries random quadrants first and then walks through the board, so a ship goes without a berth
// only if no home quadrant is free. `tries` belongs to the caller and is never set back here, so a
// later ship goes on where the one before it stopped.
std::optional<Quad> find_berth(Game& game, int& tries)
{
    const auto is_free = [&](Quad quad) {
        return is_in_home_waters(game, quad) && game.battle().Ship_Map[quad] == QUAD_EMPTY;
    };
    // The test comes at the end, so even after the tries are used up each ship still gets one
    // random draw before the walk.
    do {
        if (const Quad quad = draw_quad(tries++, game.random); is_free(quad)) {
            return quad;
        }
    } while (tries <= last_try);

    for (const Quad quad : all_quads) {
        if (is_free(quad)) {
            return quad;
        }
    }
    return std::nullopt;
}

} // namespace

// Adds the rows of the level in table order, each repeated `count` times. For obj_lvl_3_3 that
// makes one cruiser, two destroyers with cannons and one with an AA gun. A level without rows
// gives an empty fleet, and nothing is deployed.
std::vector<Fleet_Entry> preset_fleet(Level_Kind level)
{
    std::vector<Fleet_Entry> fleet;
    for (const Preset_Ships& row : presets) {
        if (row.level == level) {
            fleet.insert(fleet.end(), row.count, {.kind = row.ship, .guns = row.guns});
        }
    }
    return fleet;
}

std::vector<Fleet_Entry> patrol_fleet(Level_Kind level, int scrap, Random& random)
{
    std::vector<Fleet_Entry> fleet;
    // The loop body runs before the budget is tested, so a patrol has at least one ship even with
    // no scrap. Only hulls are charged, not guns: with a budget of 100 and hulls at 40 the rest
    // goes 60, 20, -20, which makes three ships.
    do {
        Fleet_Entry& ship = fleet.emplace_back(Fleet_Entry{.kind = scr_Randomize_Patrol_Ship(level, random)});
        for (int slot = 0; slot < ship_info(ship.kind).gun_slots; ++slot) {
            ship.guns.at(slot) = scr_Randomize_Patrol_Gun(level, random);
        }
        scrap -= ship_info(ship.kind).scrap_cost;
    } while (scrap > 0);
    return fleet;
}

void deploy_replay_fleet(Game& game)
{
    const Level_Record& level = game.current_level();
    std::vector<Fleet_Entry> fleet = level.Objective_Complete < most_stars
                                         ? preset_fleet(level.kind())
                                         : patrol_fleet(level.kind(), Patrol_Scrap(game), game.random);
    int tries = 0;
    for (Fleet_Entry& ship : fleet) {
        // A ship that finds no berth is left out, and the others are still tried.
        if (const std::optional<Quad> berth = find_berth(game, tries)) {
            ship.quad = *berth;
            // Spawned before the next search, because find_berth looks in Ship_Map for quadrants
            // that are already taken.
            spawn_unit(game, ship);
        }
    }
}

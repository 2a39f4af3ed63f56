/*
 * Builds the enemy's picture of the board: where ships and tanks can go, and where the player's
 * guns reach. One table describes the reach of each listed kind of gun; `scr_AI_Populate_Grids`
 * reads it to block cells and `scr_AI_Populate_Arrays` to add up weights. Blocks accumulate, so a
 * grid that was used before has to be cleared first, whereas the counts restart by themselves.
 * `scr_Which_Side_Weaker` reads those counts and needs them filled beforehand.
 */
#include "ai/grids.hpp"

#include "campaign/level_record.hpp"
#include "units/installations.hpp"
#include "units/ships/tank.hpp"
#include "units/weapons/guns.hpp"

#include <array>
#include <span>
#include <vector>

namespace {

// The cells that a gun covers, as offsets from its own. Each stamp is the one before it with another ring.
// The rings are uneven, and the gaps in them are where the enemy's aircraft slip through.
// clang-format off
constexpr std::array<Cell, 21> rings{{
    {0, 0},
    {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {1, 1},
    {-2, 0}, {2, 0}, {0, -2}, {0, 2},
    {-3, 0}, {3, 0}, {0, -3}, {0, 3}, {-2, -1}, {-1, -2}, {2, 1}, {1, 2}, {1, -2},
}};
// clang-format on

using Stamp = std::span<const Cell>;
// The stamps are prefixes of `rings`, so the order of its cells matters: one put in or taken out
// shifts the longer stamps, and the lengths 1, 8 and 12 have to follow.
constexpr Stamp radius_0 = Stamp(rings).first(1);
constexpr Stamp radius_1 = Stamp(rings).first(8);
constexpr Stamp radius_2 = Stamp(rings).first(12);
constexpr Stamp radius_3 = rings;

// Unlike `radius_1` this includes the offset (-1, 1), so a deck gun adds weight to one quadrant
// that it does not block for ships.
constexpr std::array<Cell, 9> full_square{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

struct Gun_Coverage {
    Kind gun;
    Stamp against_ships;
    Stamp against_aircraft;

    // What it adds to the coverage counts, and where: on a stamp, or within a radius in pixels.
    int weight = 0;
    Stamp weighed_cells;
    double weighed_radius = 0;
};

// Stamps left out are empty and cover nothing. A weight is spread by cells or by radius: a radius
// of 0 matches no quadrant, since no distance is below 0, so the distance cannon counts through
// its stamp alone.
constexpr std::array<Gun_Coverage, 5> gun_coverages{{
    {.gun = Kind::obj_Deck_Gun,
     .against_ships = radius_1,
     .against_aircraft = radius_0,
     .weight = 1,
     .weighed_cells = full_square},
    {.gun = Kind::obj_AA_Gun, .against_aircraft = radius_1},
    {.gun = Kind::obj_Distance_Cannon, .against_ships = radius_2, .weight = 2, .weighed_cells = radius_2},
    {.gun = Kind::obj_Rocket, .against_ships = radius_3, .weight = 3, .weighed_radius = 360},
    {.gun = Kind::obj_SAM, .against_aircraft = radius_2},
}};

struct Placed_Gun {
    const Gun_Coverage& coverage;
    Quad quad;
};

std::vector<Placed_Gun> player_guns(const Game& game)
{
    std::vector<Placed_Gun> guns;
    for (const obj_Guns& gun : game.all<obj_Guns>()) {
        for (const Gun_Coverage& coverage : gun_coverages) {
            if (gun.Player_Side == Side::Player1 && gun.kind() == coverage.gun) {
                guns.push_back({coverage, quad_at(gun.position())});
            }
        }
    }
    return guns;
}

Quad shifted(Quad quad, Cell offset)
{
    return {quad.column + offset.column, quad.row + offset.row};
}

void block_stamp(Motion_Grid& grid, Quad center, Stamp stamp)
{
    for (const Cell offset : stamp) {
        grid.block(shifted(center, offset));
    }
}

void block_strips(Motion_Grid& grid)
{
    grid.block_area({-10, 0, -1, y_End});
    grid.block_area({-10, -10, x_End, -1});
}

void block_carriers(Motion_Grid& grid)
{
    for (const auto& block : {enemy_carrier_block, player_carrier_block}) {
        for (const Quad quad : block) {
            grid.block(quad);
        }
    }
}

} // namespace

Motion_Grid make_board_grid()
{
    // The origin lies one quadrant up and left of the board, so cell (0, 0) belongs to the strips
    // and the board's first quadrant is (1, 1).
    return {
        {-x_Quad_Width, -y_Quad_Height}, x_Quad_Count + 1, y_Quad_Count + 1, {x_Quad_Width, y_Quad_Height}};
}

void scr_Clear_Grids(Motion_Grid& grid)
{
    // Freeing must come first, as it would otherwise open the strips again.
    grid.free_all();
    block_strips(grid);
}

void AI_Grids::scr_AI_Populate_Grids(const Game& game)
{
    block_carriers(Surface_Movement);
    block_carriers(Land_Movement);
    block_strips(Land_Movement);
    const Quad_Map<bool>& islands = game.current_level().Island_Grid;
    for (const Quad quad : all_quads) {
        (islands[quad] ? Surface_Movement : Land_Movement).block(quad);
    }

    // Ships of both sides count, including one that is about to move, whose own quadrant is
    // therefore blocked too.
    for (const obj_Ships& ship : game.all<obj_Ships>()) {
        Surface_Movement.block(ship.My_Quad);
    }
    for (const obj_Tank& tank : game.all<obj_Tank>()) {
        Land_Movement.block(tank.My_Quad);
    }
    for (const Installation& installation : game.all<Installation>()) {
        Land_Movement.block(installation.My_Quad);
    }

    for (const Placed_Gun& gun : player_guns(game)) {
        block_stamp(Surface_Coverage, gun.quad, gun.coverage.against_ships);
        block_stamp(Air_Coverage, gun.quad, gun.coverage.against_aircraft);
    }
}

void AI_Grids::scr_AI_Populate_Arrays(const Game& game)
{
    Surface_Coverage_Array = {};
    // Weights add up where guns overlap: a quadrant covered by one deck gun and one distance
    // cannon counts 1 + 2 = 3.
    for (const Placed_Gun& gun : player_guns(game)) {
        const auto weigh = [&](Quad quad) {
            Surface_Coverage_Array.set(quad, Surface_Coverage_Array[quad] + gun.coverage.weight);
        };
        for (const Cell offset : gun.coverage.weighed_cells) {
            weigh(shifted(gun.quad, offset));
        }
        for (const Quad quad : all_quads) {
            if (distance(center_of(quad), center_of(gun.quad)) < gun.coverage.weighed_radius) {
                weigh(quad);
            }
        }
    }
}

Board_Half AI_Grids::scr_Which_Side_Weaker() const
{
    int left = 0;
    int right = 0;
    // Columns start at 1: with ten of them, 1 to 5 are left and 6 to 10 are right.
    for (const Quad quad : all_quads) {
        (quad.column <= x_Quad_Count / 2 ? left : right) += Surface_Coverage_Array[quad];
    }
    return left > right ? Board_Half::Right : Board_Half::Left;
}

/*
 * Sets up the particle layers of a battle and keeps its two occupancy maps, codes and units, in
 * step by writing both through occupy.
 */
#include "battlefield/battle.hpp"

#include "core/data/balance.hpp"
#include "units/battle_unit.hpp"

namespace {

constexpr double sparkle_depth = 0;
constexpr double smoke_depth = -99;

} // namespace

Battle::Battle(World& world)
    : Ripples(world, g_Depth_Sub_Surface), UISparkles(world, sparkle_depth), Sparkles(world, sparkle_depth),
      Smoke_Trails(world, smoke_depth)
{
}

void Battle::occupy(Quad quad, Quad_Occupant code, Battle_Unit* unit)
{
    Ship_Map.set(quad, code);
    Ship_Map_IDs.set(quad, unit);
}

void Battle::vacate(Quad quad)
{
    // Clears the code and the handle together.
    occupy(quad, QUAD_EMPTY, nullptr);
}

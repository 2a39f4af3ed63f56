#pragma once

#include "battlefield/board.hpp"
#include "core/kinds.hpp"
#include "platform/handle.hpp"
#include "platform/particles.hpp"

class Battle_Unit;

enum Quad_Occupant : std::uint8_t {
    QUAD_EMPTY,
    QUAD_PLAYER1,
    QUAD_PLAYER2,
    QUAD_PLAYER1_CARRIER,
    QUAD_PLAYER2_CARRIER,
};

constexpr Quad_Occupant occupant_code(Side side)
{
    return side == Side::Player1 ? QUAD_PLAYER1 : QUAD_PLAYER2;
}

/// What the objects of one battle share, from its setup until its results are left.
struct Battle {
    explicit Battle(World& world);

    Battle_Phase Battle_Mode = Battle_Phase::None;
    Side Turn = Side::Player1; ///< Whose move it is in the tactical phase.
    bool g_Radar_Overlay_On = false;

    Quad_Map<Quad_Occupant> Ship_Map;
    Quad_Map<Handle<Battle_Unit>> Ship_Map_IDs;

    Particle_System Ripples;
    Particle_System UISparkles;
    Particle_System Sparkles;
    Particle_System Smoke_Trails;

    void occupy(Quad quad, Quad_Occupant code, Battle_Unit* unit);
    void vacate(Quad quad);
};

#pragma once

#include "core/data/unit_types.hpp"
#include "platform/geometry.hpp"

#include <vector>

class Battle_Unit;
class Game;

/// A ship, carrier or installation as the scripted player sizes it up.
struct Piece {
    const Battle_Unit* unit;
    Side side;
    Point at;
    double half_width; ///< Of the box at which weapons aim. 0 for what cannot be aimed at.
    double hit_points;
    double full_hit_points;
    double worth; ///< What sinking it, or losing it, counts for. Roughly in scrap.
    std::vector<Gun_Info> guns;

    bool is_carrier() const;

    /// Whether a weapon at `from` with that range can aim at it.
    bool is_within(Point from, double range) const;
};

/// What stands on the board, oldest first: the order in which weapons choose their targets.
struct Situation {
    explicit Situation(const Game& game);

    const Game* game;
    std::vector<Piece> pieces;
    double ready_point_worth;

    const Piece& carrier(Side side) const;

    /// The enemy piece that the player's guns had best all shoot at. Null if none is in range.
    const Piece* primary_target() const;
};

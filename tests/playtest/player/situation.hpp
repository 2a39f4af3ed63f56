#pragma once

#include "battlefield/board.hpp"
#include "core/data/unit_types.hpp"
#include "platform/geometry.hpp"

#include <memory>
#include <span>
#include <vector>

class Battle_Unit;
class Game;
class obj_Ships;

inline constexpr double submarine_half_width = 51;

/// A ship, carrier or installation as the scripted player sizes it up.
struct Piece {
    const Battle_Unit* unit;
    const obj_Ships* ship; ///< The same unit, if it is one that moves.
    Side side;
    Point at;
    double half_width; ///< Of the box at which weapons aim. 0 for what cannot be aimed at.
    double hit_points;
    double full_hit_points;
    double worth; ///< What sinking it, or losing it, counts for. Roughly in scrap.
    std::span<const Gun_Info> guns;
    bool lurks = false; ///< A submarine that has yet to decide whether to come up.

    bool is_carrier() const;

    /// The longest range of its guns against ships.
    double reach() const;

    /// Whether a weapon at `from` with that range can aim at it.
    bool is_within(Point from, double range) const;
};

/// What stands on the board, oldest first: the order in which weapons choose their targets.
struct Situation {
    explicit Situation(const Game& game);

    const Game* game;
    std::vector<Piece> pieces;
    Quad_Map<bool> land;
    double ready_point_worth;

    const Piece& carrier(Side side) const;

    /// The enemy piece that the player's guns had best all shoot at. Null if none is in range.
    const Piece* primary_target() const;

private:
    /// The guns of each piece. Copies share them, since planning makes a great many.
    std::shared_ptr<std::vector<std::vector<Gun_Info>>> armoury;
};

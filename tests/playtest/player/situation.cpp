/*
 * Takes a snapshot of the surface units as pieces, each with its guns, its aiming box and a worth
 * that depends on the objective and the round. Range checks and the choice of target then read the
 * pieces and not the live units, so a planner can copy a situation and shift its pieces without
 * touching the game. The pieces still point at their units, so a situation must not outlive them.
 */
#include "playtest/player/situation.hpp"

#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/player_records.hpp"
#include "squadrons/pre_squad.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/installations.hpp"
#include "units/ships/submarine.hpp"
#include "units/target_markers.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double own_carrier_worth = 3400;
constexpr double enemy_carrier_worth = 1400;
constexpr double power_plant_worth = 1800;
constexpr double hull_worth = 51;
constexpr double worth_of_a_hit_point = 0.048;
constexpr double worth_of_a_gun = 50;
constexpr double usual_ready_point_worth = 70;
constexpr double ample_ready_points = 8.7;

/// How much dearer a loss is when it would fail the replay's objective.
constexpr double objective_weight = 4;

/// The enemy has more ships, so an even trade is a bad one.
constexpr double caution = 1.2;

/// Each round makes the enemy this much more tempting, so that no stand-off lasts.
constexpr double impatience = 0.058;

// Stands for a submarine's whole armament: guns_of returns it without looking at Gun_Slot.
constexpr Gun_Info torpedo_tube{.surface_range = obj_Sub::Surface_Range,
                                .surface_damage = 150,
                                .surface_minimum_damage = 100,
                                .reload_time = 100,
                                .shots_per_round = 1};

// Gives the guns that count in the coming fight, at the tech level of the unit's own side. Unarmed
// units and emplacements without power have none, which also lowers their worth in plain_worth.
std::vector<Gun_Info> guns_of(const Battle_Unit& unit)
{
    const auto* const armed = dynamic_cast<const Armed_Unit*>(&unit);
    const auto* const emplacement = dynamic_cast<const obj_Fortified_AA_Gun*>(&unit);
    if (armed == nullptr || (emplacement != nullptr && emplacement->Power_Down)) {
        return {};
    }
    if (const auto* const sub = dynamic_cast<const obj_Sub*>(&unit)) {
        // One that is down may be ordered up as late as the deploy phase.
        const bool stays_down = sub->Underwater && unit.game().phase() == Battle_Phase::Deploy;
        return stays_down ? std::vector<Gun_Info>{} : std::vector{torpedo_tube};
    }
    std::vector<Gun_Info> guns;
    for (const std::optional<Kind> gun : armed->Gun_Slot) {
        if (gun) {
            guns.push_back(gun_info(*gun, unit.game().player(unit.Player_Side).tech_level(*gun)));
        }
    }
    return guns;
}

// Half the side of the square at which weapons aim, centred on the piece. Zero marks a piece that
// cannot be hit, and is_within turns it down at any range.
double half_width_of(const Battle_Unit& unit)
{
    if (const auto* const sub = dynamic_cast<const obj_Sub*>(&unit)) {
        return sub->Underwater ? 0 : submarine_half_width;
    }
    return unit.Self_Target_Instance ? unit.Self_Target_Instance->bounding_box().width() / 2 : 0;
}

// Carriers and power plants have flat worths. For the rest, a hull of 1000 full hit points is
// worth 51 + 48 = 99, and a gun costing 100 scrap adds 50 + 50. Damage does not lower the worth,
// since the full hit points are used.
double plain_worth(const Piece& piece)
{
    if (piece.is_carrier()) {
        return piece.side == Side::Player1 ? own_carrier_worth : enemy_carrier_worth;
    }
    if (piece.unit->kind() == Kind::obj_Power_Plant) {
        return power_plant_worth;
    }
    double worth = hull_worth + worth_of_a_hit_point * piece.full_hit_points;
    for (const Gun_Info& gun : piece.guns) {
        worth += worth_of_a_gun + gun.buy_scrap_cost / 2.0;
    }
    return worth;
}

// An assigned fleet overrides the level's own objective, and weight_of then applies none of its
// special cases.
Objective_Code objective_of(const Game& game)
{
    return game.scr_Mission_True() ? OBJECTIVE_ASSIGNED_FLEET : game.current_level().Current_Objective;
}

bool enemy_has_ships(const Game& game)
{
    for (const obj_Ships& ship : game.all<obj_Ships>()) {
        if (ship.Player_Side == Side::Player2) {
            return true;
        }
    }
    return false;
}

// Own ships weigh 1.2, or 4.8 when losses are limited. Enemy pieces grow with the rounds: in round
// 10 they weigh 1.58, and a carrier that must be sunk in time weighs 6.32.
double weight_of(const Piece& piece, const Game& game)
{
    const Objective_Code objective = objective_of(game);
    if (piece.side == Side::Player1) {
        const bool must_last =
            piece.is_carrier() ? objective == OBJECTIVE_NO_CARRIER_DAMAGE
                               : objective == OBJECTIVE_MAX_LOSSES || objective == OBJECTIVE_MAX_SHIP_LOSSES;
        return (must_last ? objective_weight : 1) * (piece.is_carrier() ? 1 : caution);
    }
    // A negative worth makes hitting the carrier count against a plan while enemy ships remain. It
    // also keeps primary_target from ever choosing it, as its urgency cannot rise above 0.
    if (piece.is_carrier() && objective == OBJECTIVE_SINK_ALL && enemy_has_ships(game)) {
        return -1;
    }
    const bool in_a_hurry = piece.is_carrier() && objective == OBJECTIVE_MAX_ROUNDS;
    return (in_a_hurry ? objective_weight : 1) *
           (1 + impatience * game.the<obj_Turn_Controller>().Round_Number);
}

/// Points beyond what one deck can launch are worth less and less.
double worth_of_a_ready_point(const Game& game)
{
    const Objective_Code objective = objective_of(game);
    // When aircraft losses count towards the objective, a point is worth a flat 280, however many
    // are in stock.
    if (objective == OBJECTIVE_MAX_LOSSES || objective == OBJECTIVE_MAX_AIRCRAFT_LOSSES) {
        return objective_weight * usual_ready_point_worth;
    }
    // The player's carrier must exist here. Aircraft in the current squadron are added to its
    // stock at their ready cost.
    double ready = carrier_of(game, Side::Player1)->Ready;
    if (const obj_Pre_Squad* const deck = game.the<obj_Turn_Controller>().Current_Pre_Squad.get()) {
        for (const Deck_Entry& entry : deck->Aircraft) {
            ready += entry.Aircraft_Type == Kind::obj_Bomber ? Bomber_Ready_Cost : Fighter_Ready_Cost;
        }
    }
    // Up to 8.7 points each is worth the full 70. Beyond that the total stays level, so with 17.4
    // points each is worth 35.
    return usual_ready_point_worth * ample_ready_points / std::max(ready, ample_ready_points);
}

} // namespace

bool Piece::is_carrier() const
{
    return unit->kind() == Kind::obj_Carrier || unit->kind() == Kind::obj_AI_Carrier;
}

double Piece::reach() const
{
    // The guard is needed because the maximum of an empty range is undefined. Zero also serves
    // callers as the sign of an unarmed piece.
    return guns.empty() ? 0 : std::ranges::max(guns, {}, &Gun_Info::surface_range).surface_range;
}

// Measures to the nearest point of the square, not to its centre. With a half width of 50, a piece
// 130 away straight across is 80 off, and so within a range of 100. A distance equal to the range
// is out.
bool Piece::is_within(Point from, double range) const
{
    const double across = std::max(std::abs(at.x - from.x) - half_width, 0.0);
    const double along = std::max(std::abs(at.y - from.y) - half_width, 0.0);
    return half_width > 0 && across * across + along * along < range * range;
}

// Needs the turn controller and the player's carrier to be there already, since the worth of a
// ready point is worked out from them.
Situation::Situation(const Game& game)
    : game(&game), land(game.current_level().Island_Grid), ready_point_worth(worth_of_a_ready_point(game)),
      armoury(std::make_shared<decltype(armoury)::element_type>())
{
    for (const Battle_Unit& unit : game.all<Battle_Unit>()) {
        if (unit.Type != Target_Class::Surface) {
            continue;
        }
        // The span in guns views a vector held by the armoury. When the armoury grows, its inner
        // vectors are moved and keep their buffers, so earlier spans stay valid.
        Piece piece{.unit = &unit,
                    .ship = dynamic_cast<const obj_Ships*>(&unit),
                    .side = unit.Player_Side,
                    .at = unit.Self_Target_Instance ? unit.Self_Target_Instance->position() : unit.position(),
                    .half_width = half_width_of(unit),
                    .hit_points = unit.HP,
                    .full_hit_points = unit.HP_Total,
                    .guns = armoury->emplace_back(guns_of(unit))};
        piece.lurks = unit.kind() == Kind::obj_Sub && game.phase() != Battle_Phase::Deploy &&
                      game.phase() != Battle_Phase::Live;
        // Must come after the piece is filled in, because plain_worth reads its guns and full hit
        // points.
        piece.worth = plain_worth(piece) * weight_of(piece, game);
        pieces.push_back(piece);
    }
}

// The side's carrier must be among the pieces, as the search result is used unchecked. A copied
// situation returns its own piece, with any changes made there.
const Piece& Situation::carrier(Side side) const
{
    return *std::ranges::find(pieces, carrier_of(*game, side), &Piece::unit);
}

// Ranks targets by guns in range times worth, divided by the hit points left. Three guns on a
// piece worth 200 with 100 left score 6, and beat two guns on one worth 1400 with 1000 left, at
// 2.8. On a tie the earlier piece stays.
const Piece* Situation::primary_target() const
{
    const Piece* best = nullptr;
    double best_urgency = 0;
    for (const Piece& target : pieces) {
        // Skipping sunk pieces also keeps the division below from meeting zero.
        if (target.side == Side::Player1 || target.hit_points <= 0) {
            continue;
        }
        int guns_in_range = 0;
        for (const Piece& ship : pieces) {
            for (const Gun_Info& gun : ship.guns) {
                guns_in_range += ship.side == Side::Player1 && ship.hit_points > 0 &&
                                         target.is_within(ship.at, gun.surface_range)
                                     ? 1
                                     : 0;
            }
        }
        if (guns_in_range * target.worth / target.hit_points > best_urgency) {
            best_urgency = guns_in_range * target.worth / target.hit_points;
            best = &target;
        }
    }
    return best;
}

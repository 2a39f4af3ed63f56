// The tactical phase: make the move that does most for the coming live phase, or end the turn.

#include "ai/driver.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/rooms.hpp"
#include "playtest/player/enemy_moves.hpp"
#include "playtest/player/screens.hpp"
#include "squadrons/hud/tactical_bar.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>
#include <utility>

namespace {

/// For the tap that would pass the turn, or the drag, to be taken.
constexpr int settling_time = 4;
constexpr double least_gain = 1;

// What a pixel of distance counts for, beside the forecast.
constexpr double pull_of_targets = 0.083;
constexpr Point guard_post{x_Half, yQuad_Center(8)};

// How much the forecasts count, beside that of this round with the enemy's remaining moves made.
constexpr double weight_of_enemy_staying = 0.77;
constexpr double weight_of_next_round = 0.8;

constexpr double fear_of_an_open_lane = 200;

double air_danger(const Situation& situation)
{
    double sum = 0;
    for (const Point lane : bomber_lanes) {
        sum += fear_of_an_open_lane * openness(situation, lane);
    }
    return sum;
}

double nearest_target(const Situation& situation, Point from)
{
    double nearest = y_End;
    for (const Piece& target : situation.pieces) {
        if (target.side == Side::Player2 && target.half_width > 0 && target.worth > 0) {
            nearest = std::min(nearest, distance(from, target.at));
        }
    }
    return nearest;
}

/// Gunships want to close in, and the others to stay with the carrier.
double restlessness(const Situation& situation)
{
    double sum = 0;
    for (const Piece& ship : situation.pieces) {
        if (ship.side != Side::Player1 || ship.is_carrier()) {
            continue;
        }
        sum += pull_of_targets *
               (ship.reach() > 0 ? nearest_target(situation, ship.at) : distance(ship.at, guard_post));
    }
    return sum;
}

double prospects(const Situation& situation)
{
    const auto& turns = situation.game->the<obj_Turn_Controller>();
    Situation unmoved = situation;
    Situation moved = situation;
    advance_enemy(moved, turns.Player2_Turns, [](const obj_Ships& ship) { return ship.Move_Available; });
    const double this_round = forecast(moved) + weight_of_enemy_staying * forecast(unmoved);
    advance_enemy(moved, turns.Player2_Total_Turns,
                  [](const obj_Ships& ship) { return ship.Cool_Down <= 1; });
    return this_round + weight_of_next_round * forecast(moved) - restlessness(situation) -
           air_danger(situation);
}

/// One of the player's ships that may still move, and where to.
struct Mover {
    Piece* piece;
    std::vector<Route> routes;

    Point home() const { return center_of(routes.front().back()); }
    bool has_orders() const { return piece->at != home(); }
};

/// Tries out where the ships could stand at the end of the phase, by moving their pieces.
class Move_Planner {
public:
    explicit Move_Planner(const Game& game)
        : situation(game), moves_left(game.the<obj_Turn_Controller>().Player1_Turns)
    {
        for (Piece& piece : situation.pieces) {
            if (piece.ship != nullptr && piece.side == Side::Player1 && piece.ship->Move_Available) {
                movers.push_back({&piece, routes_of(*piece.ship)});
            }
        }
    }

    /// Some attacks only pay if all join in, so it refines a general advance as well as standing still.
    std::optional<Route> first_move()
    {
        recall_all();
        const double value_of_holding = refine();
        const std::optional<Route> holding = safest_order();
        advance_all();
        return refine() > value_of_holding ? safest_order() : holding;
    }

    std::optional<Route> any_move() const
    {
        const auto mover =
            std::ranges::find_if(movers, [](const Mover& each) { return each.routes.size() > 1; });
        return mover != movers.end() ? std::optional(mover->routes[1]) : std::nullopt;
    }

private:
    bool may_go(const Mover& mover, Point spot) const
    {
        const auto is_in_the_way = [&](const Mover& other) {
            return &other != &mover && other.piece->at == spot;
        };
        return (mover.has_orders() || std::ranges::count_if(movers, &Mover::has_orders) < moves_left) &&
               std::ranges::none_of(movers, is_in_the_way);
    }

    void recall_all()
    {
        for (const Mover& mover : movers) {
            mover.piece->at = mover.home();
        }
    }

    void advance_all()
    {
        recall_all();
        for (const Mover& mover : movers) {
            for (const Route& route : mover.routes) {
                const Point spot = center_of(route.back());
                if (mover.piece->reach() > 0 && may_go(mover, spot) &&
                    nearest_target(situation, spot) < nearest_target(situation, mover.piece->at)) {
                    mover.piece->at = spot;
                }
            }
        }
    }

    /// Changes one ship's orders at a time, the most rewarding change first, for as long as that helps.
    double refine()
    {
        double best_value = prospects(situation);
        for (int changes = 0; changes <= moves_left; ++changes) {
            Piece* best_piece = nullptr;
            Point best_spot;
            for (const Mover& mover : movers) {
                for (const Route& route : mover.routes) {
                    const Point spot = center_of(route.back());
                    if (!may_go(mover, spot)) {
                        continue;
                    }
                    if (const double value = prospects_with(*mover.piece, spot);
                        value > best_value + least_gain) {
                        best_value = value;
                        best_piece = mover.piece;
                        best_spot = spot;
                    }
                }
            }
            if (best_piece == nullptr) {
                break;
            }
            best_piece->at = best_spot;
        }
        return best_value;
    }

    /// Of the orders given, the one that does best by itself: the enemy replies before the others follow.
    std::optional<Route> safest_order()
    {
        std::vector<std::pair<Piece*, Route>> orders;
        for (const Mover& mover : movers) {
            for (const Route& route : mover.routes) {
                if (mover.has_orders() && center_of(route.back()) == mover.piece->at) {
                    orders.emplace_back(mover.piece, route);
                }
            }
        }
        recall_all();
        const auto best = std::ranges::max_element(orders, {}, [this](const auto& order) {
            return prospects_with(*order.first, center_of(order.second.back()));
        });
        return best != orders.end() ? std::optional(best->second) : std::nullopt;
    }

    double prospects_with(Piece& piece, Point spot)
    {
        const Point before = std::exchange(piece.at, spot);
        const double value = prospects(situation);
        piece.at = before;
        return value;
    }

    Situation situation;
    int moves_left;
    std::vector<Mover> movers;
};

std::optional<Route> best_move(const Game& game)
{
    Move_Planner planner(game);
    const std::optional<Route> move = planner.first_move();
    // The lesson of the third level cannot be passed over: a ship has to be moved.
    const bool must_move = game.in_room(rm_lvl_1_3) && !game.current_level().Ship_Has_Been_Moved;
    return !move && must_move ? planner.any_move() : move;
}

bool is_players_move(const Game& game)
{
    const auto* const turns = game.first<obj_Turn_Controller>();
    return turns != nullptr && game.phase() == Battle_Phase::Tactical &&
           game.battle().Turn == Side::Player1 && turns->Player1_Turns > 0 && !turns->New_Turn &&
           !turns->Waiting_For_Turn_To_End && game.count<obj_Carriers>() == 2 && !game.paused() &&
           !scr_AI_Anyone_Moving(game);
}

} // namespace

void play_tactical_phase(Game_Rig& rig)
{
    const Game& game = rig.game();
    if (!is_players_move(game)) {
        return;
    }
    rig.step(settling_time);
    if (!is_players_move(game)) {
        return;
    }
    const auto& bar = game.the<obj_Tactical_GUI>();
    const std::optional<Route> route = bar.Confirm ? std::nullopt : best_move(game);
    if (!route) {
        rig.tap(bar.position());
        return;
    }
    std::vector<Point> stroke;
    for (const Quad quad : *route) {
        stroke.push_back(rig.over(center_of(quad)));
    }
    rig.drag(stroke);
}

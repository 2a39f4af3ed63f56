// The tactical phase: make the move that does most for the coming live phase, or end the turn.

#include "ai/driver.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/rooms.hpp"
#include "playtest/player/forecast.hpp"
#include "playtest/player/screens.hpp"
#include "squadrons/hud/tactical_bar.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>
#include <limits>

namespace {

/// For the tap that would pass the turn, or the drag, to be taken.
constexpr int settling_time = 4;
constexpr double least_gain = 1;

// What a pixel of distance counts for, beside the forecast.
constexpr double pull_of_targets = 0.1;
constexpr double pull_of_guard_post = 0.2;
constexpr Point guard_post{x_Half, yQuad_Center(8)};

using Route = std::vector<Quad>;

/// A shortest route to every quadrant that the ship can reach in one move. The first is to stay put.
std::vector<Route> routes_of(const obj_Ships& ship)
{
    std::vector<Route> routes{{quad_at(ship.position())}};
    for (std::size_t k = 0; k < routes.size() && std::ssize(routes[k]) <= ship.Move_Distance; ++k) {
        for (const Quad step : {Quad{0, -1}, Quad{-1, 0}, Quad{1, 0}, Quad{0, 1}}) {
            const Quad from = routes[k].back();
            const Quad to{from.column + step.column, from.row + step.row};
            const auto ends_there = [to](const Route& route) { return route.back() == to; };
            if (is_on_board(to) && scr_Path_Finding_Okay(ship.game(), from, to) &&
                std::ranges::none_of(routes, ends_there)) {
                routes.push_back(routes[k]);
                routes.back().push_back(to);
            }
        }
    }
    return routes;
}

/// Gunships want to close in. A ship that can only shoot at aircraft wants to cover the carrier.
double wanderlust(const Situation& situation, const Piece& ship)
{
    if (std::ranges::none_of(ship.guns, [](const Gun_Info& gun) { return gun.surface_range > 0; })) {
        return pull_of_guard_post * distance(ship.at, guard_post);
    }
    double nearest = y_End;
    for (const Piece& target : situation.pieces) {
        if (target.side == Side::Player2 && target.half_width > 0 && target.worth > 0) {
            nearest = std::min(nearest, distance(ship.at, target.at));
        }
    }
    return pull_of_targets * nearest;
}

std::optional<Route> best_move(const Game& game)
{
    Situation situation(game);
    const double as_it_stands = forecast(situation);
    // The lesson of the third level cannot be passed over: a ship has to be moved.
    const bool must_move = game.in_room(rm_lvl_1_3) && !game.current_level().Ship_Has_Been_Moved;
    double best_gain = must_move ? std::numeric_limits<double>::lowest() : least_gain;
    std::optional<Route> best;
    for (Piece& piece : situation.pieces) {
        const auto* const ship = dynamic_cast<const obj_Ships*>(piece.unit);
        if (ship == nullptr || piece.side != Side::Player1 || !ship->Move_Available) {
            continue;
        }
        const Point start = piece.at;
        const double staying = as_it_stands - wanderlust(situation, piece);
        for (const Route& route : routes_of(*ship)) {
            piece.at = center_of(route.back());
            const double gain = forecast(situation) - wanderlust(situation, piece) - staying;
            if (route.size() > 1 && gain > best_gain) {
                best_gain = gain;
                best = route;
            }
        }
        piece.at = start;
    }
    return best;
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

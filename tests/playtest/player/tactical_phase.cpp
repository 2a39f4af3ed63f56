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
#include <limits>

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

/// Enemy bombers look for a way round the anti-air guns, and come at the carrier over one of these.
constexpr std::array<Point, 3> bomber_lanes{{{130, 1000}, {x_Half, 780}, {620, 1000}}};
constexpr double fear_of_an_open_lane = 200;

/// Each gun that covers a lane halves the danger from it.
double air_danger(const Situation& situation)
{
    double sum = 0;
    for (const Point lane : bomber_lanes) {
        double danger = fear_of_an_open_lane;
        for (const Piece& ship : situation.pieces) {
            for (const Gun_Info& gun : ship.guns) {
                const bool covers = ship.side == Side::Player1 && gun.surface_range == 0 &&
                                    distance(ship.at, lane) < gun.air_range;
                danger *= covers ? 0.5 : 1;
            }
        }
        sum += danger;
    }
    return sum;
}

/// Gunships want to close in, and the others to stay with the carrier.
double restlessness(const Situation& situation)
{
    double sum = 0;
    for (const Piece& ship : situation.pieces) {
        if (ship.side != Side::Player1 || ship.is_carrier()) {
            continue;
        }
        double nearest_target = y_End;
        for (const Piece& target : situation.pieces) {
            if (target.side == Side::Player2 && target.half_width > 0 && target.worth > 0) {
                nearest_target = std::min(nearest_target, distance(ship.at, target.at));
            }
        }
        sum += pull_of_targets * (ship.reach() > 0 ? nearest_target : distance(ship.at, guard_post));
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

std::optional<Route> best_move(const Game& game)
{
    Situation situation(game);
    // The lesson of the third level cannot be passed over: a ship has to be moved.
    const bool must_move = game.in_room(rm_lvl_1_3) && !game.current_level().Ship_Has_Been_Moved;
    double best_value = must_move ? std::numeric_limits<double>::lowest() : prospects(situation) + least_gain;
    std::optional<Route> best;
    for (Piece& piece : situation.pieces) {
        if (piece.ship == nullptr || piece.side != Side::Player1 || !piece.ship->Move_Available) {
            continue;
        }
        const Point start = piece.at;
        for (const Route& route : routes_of(*piece.ship)) {
            piece.at = center_of(route.back());
            if (const double value = prospects(situation); route.size() > 1 && value > best_value) {
                best_value = value;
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

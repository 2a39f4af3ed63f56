/*
 * Predicts the enemy for the scripted player: where its ships will go and what it will send into
 * the air. Ship moves rest on one breadth-first search, explore, which routes_of runs on the live
 * game and advance_enemy on a Situation, whose pieces it moves in place. The other functions build
 * sorties that start from the enemy carrier and come back to it. Of these, expected_sortie reads
 * the enemy's actual orders, while the patrols and raids are guesses from the Situation.
 */
#include "playtest/player/enemy_moves.hpp"

#include "ai/driver.hpp"
#include "ai/enemy_squadron.hpp"
#include "ai/flight_plans.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>

namespace {

/// What a piece in range counts for with the enemy, in rows of advance.
constexpr double lure_of_a_ship = 3.4;
constexpr double lure_of_the_carrier = 5.9;

constexpr int airfield_fighters = 4;

/// The quadrants within one move of `from`, nearest first, each with the one before it.
template <typename Test>
std::vector<std::pair<Quad, Quad>> explore(Quad from, int steps, Test is_open)
{
    std::vector<std::pair<Quad, Quad>> found{{from, from}};
    Quad_Map<bool> seen;
    seen.set(from, true);
    // `next` runs on through the list, which is also the queue, while `end` is fixed before the
    // ring grows it. So one round of the outer loop is one step of distance.
    for (std::size_t next = 0; steps-- > 0;) {
        for (const std::size_t end = found.size(); next < end; ++next) {
            const Quad here = found[next].first;
            for (const Quad step : {Quad{0, -1}, Quad{-1, 0}, Quad{1, 0}, Quad{0, 1}}) {
                const Quad to{here.column + step.column, here.row + step.row};
                if (is_on_board(to) && !seen[to] && is_open(to)) {
                    seen.set(to, true);
                    found.emplace_back(to, here);
                }
            }
        }
    }
    return found;
}

// The row itself counts as well: row 5 with one living player's ship and the carrier in range
// gives 5 + 3.4 + 5.9 = 14.3.
double lure(const Situation& situation, const Piece& ship, Quad quad)
{
    double sum = quad.row;
    for (const Piece& target : situation.pieces) {
        if (target.side == Side::Player1 && target.hit_points > 0 &&
            target.is_within(center_of(quad), ship.reach())) {
            sum += target.is_carrier() ? lure_of_the_carrier : lure_of_a_ship;
        }
    }
    return sum;
}

} // namespace

std::vector<Route> routes_of(const obj_Ships& ship)
{
    const Game& game = ship.game();
    const auto is_open = [&game](Quad quad) {
        return game.battle().Ship_Map[quad] == QUAD_EMPTY && scr_Is_Island_Spot(game, quad);
    };
    std::vector<Route> routes;
    for (const auto& [quad, previous] : explore(quad_at(ship.position()), ship.Move_Distance, is_open)) {
        // The search lists a quadrant after the one it was reached from, so that route is already
        // here to be extended. Only the start finds none and opens with an empty route.
        const auto way = std::ranges::find(routes, previous, [](const Route& route) { return route.back(); });
        routes.push_back(way != routes.end() ? *way : Route{});
        routes.back().push_back(quad);
    }
    return routes;
}

void advance_enemy(Situation& situation, int moves, bool (*may_move)(const obj_Ships&))
{
    Quad_Map<bool> taken;
    std::vector<Piece*> movers;
    for (Piece& piece : situation.pieces) {
        if (piece.hit_points > 0) {
            taken.set(quad_at(piece.at), true);
            if (piece.side == Side::Player2 && piece.ship != nullptr && piece.reach() > 0 &&
                may_move(*piece.ship)) {
                movers.push_back(&piece);
            }
        }
    }
    // The highest rows choose first, and the stable sort leaves ships of one row in the order of
    // the situation.
    std::ranges::stable_sort(movers, std::greater{}, [](const Piece* piece) { return yQuad(piece->at.y); });
    movers.resize(std::min<std::size_t>(movers.size(), moves));
    for (Piece* const piece : movers) {
        const auto is_open = [&](Quad quad) {
            const bool drives = piece->unit->kind() == Kind::obj_Tank;
            return !taken[quad] && !scr_Is_Carrier_Spot(quad) && situation.land[quad] == drives;
        };
        const auto reachable = explore(quad_at(piece->at), piece->ship->Move_Distance, is_open);
        // The search lists the ship's own quadrant first, open or not, so there is always
        // something to choose. Of equal lures the first found, and so the nearest, wins.
        const Quad goal = std::ranges::max(reachable, {}, [&](const auto& found) {
                              return lure(situation, *piece, found.first);
                          }).first;
        // Later movers see this at once: they may enter the quadrant left behind but not the one
        // just claimed.
        taken.set(quad_at(piece->at), false);
        taken.set(goal, true);
        piece->at = center_of(goal);
    }
}

Sortie enemy_patrol(const Situation& situation, int fighters)
{
    const Point base = situation.carrier(Side::Player2).at;
    return {Side::Player2,
            fighters,
            0,
            {base, {300, 350}, {710, y_Half}, {40, 350}, {710, 350}, {100, 350}, base}};
}

Sortie airfield_patrol(const Situation& situation)
{
    // On other levels the sortie has no aircraft, so a caller can add it to a forecast without
    // asking.
    const bool is_airfield = situation.game->is_current_level(Level_Kind::obj_lvl_3_6) ||
                             situation.game->is_current_level(Level_Kind::obj_lvl_4_5);
    return enemy_patrol(situation, is_airfield ? airfield_fighters : 0);
}

Sortie enemy_raid(const Situation& situation, int fighters, int bombers)
{
    const Point base = situation.carrier(Side::Player2).at;
    const Point lane =
        std::ranges::max(bomber_lanes, {}, [&situation](Point spot) { return openness(situation, spot); });
    return {Side::Player2,
            fighters,
            bombers,
            {base, {lane.x, y_Half}, lane, situation.carrier(Side::Player1).at, base}};
}

double openness(const Situation& situation, Point spot)
{
    double share = 1;
    for (const Piece& ship : situation.pieces) {
        for (const Gun_Info& gun : ship.guns) {
            const bool covers = ship.side == Side::Player1 && gun.surface_range == 0 &&
                                distance(ship.at, spot) < gun.air_range;
            // Each gun that covers the spot halves the share: two leave 0.25, none leave 1.
            share *= covers ? 0.5 : 1;
        }
    }
    return share;
}

Sortie expected_sortie(const Situation& situation, Random& guesses)
{
    using enum Squadron_Strategy;
    const Game& game = *situation.game;
    Squadron_Strategy orders = Defense_Grid;
    for (const obj_Enemy_Squadron& squadron : game.all<obj_Enemy_Squadron>()) {
        // The last squadron visited decides; with none, Defense_Grid stands.
        orders = squadron.Strategy;
    }
    const auto& deck = game.the<obj_AI_Carrier>();
    const std::optional<Path>& planned = game.the<AI>().Air_Attack;
    const bool attacks = orders == Attack || orders == Attack_Left || orders == Attack_Right;
    // An attack already planned is taken as it is. Otherwise flight_plan is asked with `guesses`,
    // so further calls may give other routes.
    std::vector<Point> route =
        attacks && planned ? planned->points() : flight_plan(game, guesses, orders, deck.position());
    route.insert(route.begin(), deck.position());
    route.push_back(deck.Landing);
    return {Side::Player2, deck.Fighters_To_Deploy, deck.Bombers_To_Deploy, route};
}

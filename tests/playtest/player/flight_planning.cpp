#include "playtest/player/flight_planning.hpp"

#include "core/data/balance.hpp"
#include "platform/path.hpp"
#include "playtest/player/enemy_moves.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/squadron.hpp"
#include "units/aircraft/helicopter.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using Stroke = std::vector<Point>;

constexpr double fear_of_a_raid = 1; ///< Beside that of a patrol.
constexpr int deck_ranks = 8;
constexpr std::array escort_sizes{0, 3, 6, 9, 15};

/// A little more than the radar needs between two points of a path.
constexpr double stride = 66;
constexpr double shortest_path = 310;
constexpr Rect airspace{10, 10, x_End - 10, 1000};

/// Bombers lag behind their path and cut its corners, so they are sent this far inside their reach.
constexpr double aiming_margin = 35;
constexpr double bomb_run = 480; ///< What a bomber flies while it readies its next bomb.
constexpr double flak_margin = 30;

// What a pixel of flight counts for, beside the damage that a pixel under fire stands for.
constexpr double little_haste = 0.2;
constexpr double much_haste = 4;

/// The points that the radar takes from a finger that goes through `corners`, as far as the fuel lasts.
Stroke trace(const obj_Carrier& carrier, const Stroke& corners)
{
    Stroke points;
    double length = 0;
    Point from = carrier.Take_Off;
    for (const Point corner : corners) {
        const int steps = std::max(static_cast<int>(distance(from, corner) / stride), 1);
        for (int step = 1; step <= steps && length <= g_Fuel_Distance; ++step) {
            const Point at = from + (corner - from) * (static_cast<double>(step) / steps);
            const double gap = points.empty() ? 0 : distance(points.back(), at);
            if (distance(at, carrier.position()) > take_off_zone_radius && airspace.contains(at) &&
                (points.empty() || gap > stride - 2)) {
                length += gap;
                points.push_back(at);
            }
        }
        from = corner;
    }
    return length >= shortest_path ? points : Stroke{};
}

/// The anti-air fire along a straight flight.
double exposure(const Situation& situation, Point from, Point to)
{
    const double length = distance(from, to);
    const Point way = (to - from) * (1 / std::max(length, 1.0));
    double sum = 0;
    for (const Piece& piece : situation.pieces) {
        const Point offset = piece.at - from;
        const double along = offset.x * way.x + offset.y * way.y;
        const double aside = offset.x * way.y - offset.y * way.x;
        for (const Gun_Info& gun : piece.guns) {
            const double reach = gun.air_range + flak_margin;
            if (piece.side == Side::Player2 && gun.air_range > 0 && std::abs(aside) < reach) {
                const double half_chord = std::sqrt(reach * reach - aside * aside);
                const double covered =
                    std::clamp(along + half_chord, 0.0, length) - std::clamp(along - half_chord, 0.0, length);
                sum += covered * gun.shots_per_round * gun.air_damage /
                       (gun.reload_time + gun.shots_per_round * gun.shot_round_time);
            }
        }
    }
    return sum;
}

/// Where a flight may turn on its way in: nowhere, once on the open board, or twice to skirt an edge.
std::vector<Stroke> detours()
{
    std::vector<Stroke> all{{}};
    for (const double x : {15, 160, 300, 450, 590, 735}) {
        for (const double y : {200, 350, 500, 650, 800}) {
            all.push_back({{x, y}});
        }
    }
    for (const double edge : {15, 735}) {
        for (const double entry : {750, 600}) {
            for (const double exit : {450, 300, 120}) {
                all.push_back({{edge, entry}, {edge, exit}});
            }
        }
    }
    return all;
}

/// The way to a spot from which to bomb the target that draws least fire, when each pixel counts for `haste`.
Stroke best_approach(const Situation& situation, const Piece& target, double haste)
{
    const auto cost_of = [&](Point from, Point to) {
        return exposure(situation, from, to) + haste * distance(from, to);
    };
    Stroke best;
    double least = std::numeric_limits<double>::max();
    for (const Stroke& detour : detours()) {
        Point last = situation.game->the<obj_Carrier>().Take_Off;
        double so_far = 0;
        for (const Point turn : detour) {
            so_far += cost_of(std::exchange(last, turn), turn);
        }
        for (int angle = 0; angle < 360 && so_far < least; angle += 45) {
            const double to_edge = target.half_width * (angle % 90 == 0 ? 1 : std::sqrt(2));
            const Point release = moved(target.at, angle, to_edge + g_Bomber_Radius - aiming_margin);
            if (const double cost = so_far + cost_of(last, release);
                cost < least && airspace.contains(release)) {
                least = cost;
                best = detour;
                best.push_back(release);
            }
        }
    }
    return best;
}

/// In by the approach, to and fro beside the target for so many more bombs, and out the same way.
Stroke strike(const Stroke& approach, const Piece& target, int more_bombs)
{
    Stroke corners = approach;
    const Point release = approach.back();
    const double sideways = bearing(release, target.at) + 90;
    const Point first_turn = moved(release, sideways, stride / 2);
    const Point second_turn = moved(release, sideways, -stride / 2);
    for (double flown = 0; flown < more_bombs * bomb_run; flown += 2 * stride) {
        corners.push_back(airspace.contains(first_turn) ? first_turn : target.at);
        corners.push_back(airspace.contains(second_turn) ? second_turn : target.at);
    }
    corners.insert(corners.end(), approach.rbegin() + 1, approach.rend());
    return corners;
}

std::vector<Stroke> patrols()
{
    return {
        // Short enough for everyone to land, which brings back more points than the aircraft cost.
        {{300, 820}, {300, 745}, {470, 745}, {560, 860}},
        {{300, 820}, {150, 820}, {150, 990}},
        // Out to meet the enemy, and up and down in front of the carrier.
        {{330, 560}, {420, 560}, {480, 840}},
        {{330, 380}, {420, 380}, {480, 840}},
        {{150, 780}, {600, 780}, {150, 780}, {560, 840}},
        {{330, 640}, {375, 825}, {375, 640}, {375, 825}, {420, 640}, {480, 840}},
    };
}

std::vector<Stroke> candidate_paths(const Situation& situation)
{
    const auto& carrier = situation.game->the<obj_Carrier>();
    std::vector<Stroke> paths = patrols();
    for (const Piece& target : situation.pieces) {
        if (target.side != Side::Player2 || target.half_width == 0 || target.worth <= 0) {
            continue;
        }
        for (const double haste : {little_haste, much_haste}) {
            const Stroke approach = best_approach(situation, target, haste);
            for (int more_bombs = 0; more_bombs <= 2 && !approach.empty(); ++more_bombs) {
                paths.push_back(strike(approach, target, more_bombs));
            }
        }
        paths.push_back({target.at, situation.carrier(Side::Player2).at, target.at});
    }
    std::vector<Stroke> traced;
    for (const Stroke& corners : paths) {
        const Stroke path = trace(carrier, corners);
        if (!path.empty() && std::ranges::find(traced, path) == traced.end()) {
            traced.push_back(path);
        }
    }
    return traced;
}

/// Flights up the enemy's route, to meet it head-on, and across it.
void add_interceptions(std::vector<Stroke>& paths, const obj_Carrier& carrier, const Sortie& enemy)
{
    const auto nearest = std::ranges::min_element(
        enemy.route, {}, [&carrier](Point point) { return distance(point, carrier.position()); });
    const Path approach(Stroke(enemy.route.begin(), nearest + 1));
    for (const double first : {0.8, 0.65, 0.5}) {
        const Point near = approach.point_at(first);
        for (const double second : {0.4, 0.15}) {
            const Point far = approach.point_at(second);
            for (const Stroke& corners : {Stroke{near, far, near}, Stroke{near, far, near, far, near}}) {
                if (const Stroke path = trace(carrier, corners); !path.empty()) {
                    paths.push_back(path);
                }
            }
        }
    }
}

struct Rated_Path {
    const Stroke* path = nullptr;
    double value = std::numeric_limits<double>::lowest();
};

/// The path that does best against all of these enemy sorties together.
Rated_Path best_path(const Situation& situation, const std::vector<Stroke>& paths, const Sortie& deck,
                     std::span<const Sortie> guesses)
{
    const auto& carrier = situation.game->the<obj_Carrier>();
    Rated_Path best;
    for (const Stroke& path : paths) {
        Sortie own = deck;
        own.route = path;
        own.route.insert(own.route.begin(), carrier.Take_Off);
        own.route.push_back(carrier.position() + Point{x_Quad_Width, 0});
        own.route.push_back(carrier.Landing);
        double value = 0;
        for (const Sortie& enemy : guesses) {
            Situation outcome = situation;
            value += forecast(outcome, std::array{own, enemy, airfield_patrol(situation)});
        }
        if (value > best.value) {
            best = {&path, value};
        }
    }
    return best;
}

} // namespace

Sortie choose_aircraft(const Game& game)
{
    const int ready = static_cast<int>(game.the<obj_Carrier>().Ready);
    const int most_fighters =
        game.the<obj_Fighter_Button>().Locked ? 0 : std::min(ready, escort_sizes.back());
    if (game.any<obj_Helicopter>()) {
        return {.fighters = most_fighters};
    }

    // The enemy has yet to choose, so the deck must be ready for a patrol and for a raid.
    const Situation situation(game);
    const int enemy_ready = std::clamp(static_cast<int>(game.the<obj_AI_Carrier>().Ready), 0, 20);
    const int raiders = std::min(enemy_ready / 4, 3);
    const Sortie patrol = enemy_patrol(situation, enemy_ready / 2);
    const Sortie raid = enemy_raid(situation, (enemy_ready - Bomber_Ready_Cost * raiders) * 3 / 4, raiders);
    std::vector<Stroke> paths = candidate_paths(situation);
    add_interceptions(paths, game.the<obj_Carrier>(), raid);

    Sortie best;
    double best_value = std::numeric_limits<double>::lowest();
    for (const int escort : escort_sizes) {
        Sortie deck{.fighters = std::min(escort, most_fighters)};
        deck.bombers =
            std::min((ready - deck.fighters) / Bomber_Ready_Cost, deck_ranks - fighter_ranks(deck.fighters));
        // What is left over flies too, where there is room: aircraft that land bring a profit.
        while (deck.fighters < std::min(most_fighters, ready - Bomber_Ready_Cost * deck.bombers) &&
               fighter_ranks(deck.fighters + 1) + deck.bombers <= deck_ranks) {
            ++deck.fighters;
        }
        const double value = best_path(situation, paths, deck, std::array{patrol}).value +
                             fear_of_a_raid * best_path(situation, paths, deck, std::array{raid}).value;
        if (deck.fighters + deck.bombers > 0 && value > best_value) {
            best_value = value;
            best = deck;
        }
        if (escort >= most_fighters) {
            break;
        }
    }
    return best;
}

std::vector<Point> choose_flight_path(const Game& game, int fighters, int bombers)
{
    if (const auto* const helicopter = game.first<obj_Helicopter>()) {
        const Point at = helicopter->position();
        const Point abeam{x_Half, std::min(at.y, 700.0) + 120};
        return trace(game.the<obj_Carrier>(), {at, at - Point{0, 150}, abeam, at, at - Point{0, 150}, abeam});
    }
    const Situation situation(game);
    Random dice(game.frame_count());
    const std::array guesses{expected_sortie(situation, dice), expected_sortie(situation, dice),
                             expected_sortie(situation, dice)};
    std::vector<Stroke> paths = candidate_paths(situation);
    add_interceptions(paths, game.the<obj_Carrier>(), guesses.front());
    return *best_path(situation, paths, {.fighters = fighters, .bombers = bombers}, guesses).path;
}

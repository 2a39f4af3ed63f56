/*
 * Turns a strategy into the list of points a squadron flies. `flight_plan` builds a short-lived
 * planner that copies the carriers' positions and works out the lanes, picks the mission's points
 * and appends the landing approach. Missions are put together from shared pieces such as
 * `approach` and `run_on_carrier`. Some strategies draw lanes, heights or the sweep's direction at
 * random, so equal calls may give different routes.
 */
#include "ai/flight_plans.hpp"

#include "ai/driver.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"

namespace {

using Plan = std::vector<Point>;

constexpr double climb_out_x = 300; ///< Off the end of the enemy's angled runway.
// A share of the view's width: in a view from 0 to 1000 the outer lanes lie at 50 and 950.
constexpr double edge_margin = 0.05;
constexpr double line_advance = x_Quad_Width;

Plan operator+(Plan first, const Plan& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

Point destination_of(const obj_Ships& ship)
{
    const Waypoint_List& route = ship.route;
    // Of a route with four points, index 1 gives point 2, and index 3, having no successor, gives
    // point 3. At index 4 the route is used up and the ship's own position serves, as it does for
    // a parked ship.
    if (route.j >= route.i() || ship.Parked) {
        return ship.position();
    }
    return route.points[route.j + 1 < route.i() ? route.j + 1 : route.j];
}

class Flight_Planner {
public:
    Flight_Planner(const Game& game, Random& random, Point base)
        : random(random), driver(game.the<AI>()), home(landing_approach(base)),
          enemy_y(game.the<obj_AI_Carrier>().y), player(game.the<obj_Carrier>().position()),
          left(game.view.left + edge_margin * game.view.width()), middle(game.view.width() / 2),
          right(game.view.right - edge_margin * game.view.width())
    {
    }

    Plan plan(Squadron_Strategy strategy) { return mission(strategy) + Plan{home}; }

private:
    Plan mission(Squadron_Strategy strategy)
    {
        using enum Squadron_Strategy;
        switch (strategy) {
        case Defense_Grid:
            // Each `patrol` draws its own height, and a braced list is evaluated from left to
            // right, so the draws follow the order of flight.
            return {patrol(climb_out_x), {right, y_Half}, patrol(left), patrol(right), patrol(100)};
        case Defense_1_2: return {patrol(climb_out_x), {left, 0.7 * y_Half}, {right, y_Half}};
        case Attack: {
            // Named first so that its lane is drawn before those of the run; the operands of `+`
            // have no fixed order of evaluation.
            const Plan opening = approach(any_lane());
            return opening + run_on_carrier();
        }
        case Attack_Left: return approach(left) + run_on_carrier(left, left);
        case Attack_Right: return approach(right) + run_on_carrier(right, right);
        case Respond_Left: return response(left, left);
        case Respond_Middle: return response(middle, random.choose({left, right}));
        case Respond_Right: return response(right, left);
        case Air_Support: return boxes_around_supported_ships();
        case Bomber_Raid: return {driver.Raid_Target};
        case Bomber_Raid_Then_Carrier: return Plan{driver.Raid_Target, home} + run_on_carrier();
        case Bomber_Raid_And_Air_Support: return Plan{driver.Raid_Target} + over_supported_ships();
        case Advancing_Line: return advancing_line();
        }
        return {};
    }

    /// The height that lies this share of the way from the enemy's carrier to the player's.
    double toward_player(double share) const { return enemy_y + share * (player.y - enemy_y); }
    double any_lane() { return random.choose({left, middle, right}); }
    Point patrol(double x) { return {x, random.real(enemy_y, y_Half)}; }

    Plan approach(double lane) const
    {
        return {{climb_out_x, toward_player(0.2)}, {lane, toward_player(0.25)}};
    }

    Plan run_on_carrier(double midway_lane, double final_lane) const
    {
        // The squadron draws level with the player's carrier, crosses over it and leaves by the
        // same lane. The way out starts at 0.8 of the carrier's own y, not of the gap between
        // carriers: with these at 100 and 900 that is 720, while `toward_player(0.5)` is 500.
        return {{midway_lane, toward_player(0.5)},
                {final_lane, player.y},
                player,
                {final_lane, 0.8 * player.y},
                {midway_lane, toward_player(0.2)}};
    }

    Plan run_on_carrier()
    {
        const double midway_lane = any_lane();
        return run_on_carrier(midway_lane, any_lane());
    }

    Plan response(double threatened_lane, double patrol_lane)
    {
        return {{climb_out_x, enemy_y}, {threatened_lane, toward_player(0.6)}, home, patrol(patrol_lane)};
    }

    Plan advancing_line()
    {
        const bool from_the_right = random.real(0, 100) > 50;
        const double start = from_the_right ? x_End : 1;
        const double turn = from_the_right ? 1 : x_End;
        const double y = driver.y_Line;
        // Two slanting sweeps, each one quadrant width further down: from y 300 with a width of
        // 100, the points lie at 300, 400 and 500. `last_sweep` in the squadron code is the index
        // of the third point, so the two must change together.
        return {{start, y}, {turn, y + line_advance}, {start, y + 2 * line_advance}};
    }

    /// Newest first.
    std::vector<const obj_Ships*> supported_ships() const
    {
        std::vector<const obj_Ships*> ships;
        for (const Roster_Row& row : driver.Enemy_Ships) {
            if (row.support_request && row.ship) {
                ships.insert(ships.begin(), row.ship.get());
            }
        }
        return ships;
    }

    Plan over_supported_ships() const
    {
        Plan points;
        for (const obj_Ships* ship : supported_ships()) {
            points.push_back(ship->position());
        }
        return points;
    }

    Plan boxes_around_supported_ships() const
    {
        Plan points;
        for (const obj_Ships* ship : supported_ships()) {
            // The box surrounds the place the ship is bound for, so that the cover meets it there.
            // Without requests there are no points, and the whole plan is just the landing
            // approach.
            const Rect box = Rect::around(destination_of(*ship), x_Quad_Width, y_Quad_Height);
            points = points + Plan{{box.left, box.bottom},
                                   {box.right, box.bottom},
                                   {box.right, box.top},
                                   {box.left, box.top}};
        }
        return points;
    }

    Random& random;
    const AI& driver;
    Point home;
    double enemy_y;
    Point player;

    // The three lanes down the screen.
    double left;
    double middle;
    double right;
};

} // namespace

std::vector<Point> flight_plan(const Game& game, Random& random, Squadron_Strategy strategy, Point base)
{
    return Flight_Planner(game, random, base).plan(strategy);
}

/*
 * Builds a squadron's path point by point. Each added point extends the length, records whether it
 * is clear of the enemy's powered guns, and marks the enemy units within reach. Safety is judged
 * once, when the point is added, so a gun that changes state later does not alter it.
 */
#include "squadrons/flight_path.hpp"

#include "core/data/balance.hpp"
#include "units/aircraft/helicopter.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/installations.hpp"
#include "units/ships/ship.hpp"
#include "units/weapons/guns.hpp"

namespace {

constexpr double small_target_reach = 1.2 * g_Bomber_Radius;
constexpr double large_target_reach = 1.5 * g_Bomber_Radius;
constexpr double gun_reach_margin = 1.1;

bool is_safe(const Game& game, Point point)
{
    for (const obj_Guns& gun : game.all<obj_Guns>()) {
        if (gun.Player_Side == Side::Player2 && !gun.Power_Down &&
            distance(gun.position(), point) <= danger_radius(gun)) {
            return false;
        }
    }
    return true;
}

template <typename Unit>
void mark_targets(Game& game, Point point, double reach)
{
    for (Unit& unit : game.all<Unit>()) {
        if (unit.Player_Side == Side::Player2 && distance(unit.position(), point) <= reach) {
            // The mark is set here and never cleared, so a unit stays marked when later points are
            // out of reach.
            unit.mark.Squad_Target = true;
        }
    }
}

} // namespace

void Flight_Path::scr_Add_Point_To_Squadron_Path(Game& game, Point at)
{
    // i() is 0 while the path holds just its take-off point and -1 for an empty path, where back()
    // would be undefined.
    if (i() > 0) {
        length += distance(drawn.back().at, at);
    }
    drawn.push_back({at, is_safe(game, at)});
    mark_targets<obj_Ships>(game, at, small_target_reach);
    mark_targets<obj_Helicopter>(game, at, small_target_reach);
    mark_targets<obj_AI_Carrier>(game, at, large_target_reach);
    mark_targets<obj_Power_Plant>(game, at, large_target_reach);
}

double danger_radius(const obj_Guns& gun)
{
    return gun_reach_margin * gun.Air_Range;
}

/*
 * Plays one fixed plan per run: it refreshes the grids, lets the level move its ships, and in the
 * squadron and deploy phases may launch aircraft. The order carries data forward, since
 * `manoeuvre` can raise support requests and aim points that the launch then uses. Several small
 * tests combine such wishes with the carrier's record of what is already deployed.
 */
#include "ai/early_script.hpp"

#include "ai/enemy_squadron.hpp"
#include "ai/target_node.hpp"

namespace {

constexpr double support_line = 0.8 * y_Half;
constexpr double line_lead = x_Quad_Width; ///< How far ahead of the ships an advancing line begins.
constexpr double big_attack_ready = 10;

} // namespace

void Early_Script::run()
{
    const Battle_Phase phase = game.phase();
    const bool launching = phase == Battle_Phase::Squadron || phase == Battle_Phase::Deploy;
    if ((phase != Battle_Phase::Tactical && !launching) || !acts_now()) {
        return;
    }
    driver.Ship_Requests_Air_Support = false;
    rebuild_grids();
    plan_approach();
    manoeuvre();

    if (launching && carrier().Alive) {
        // The watch runs even when no launch is allowed. By default `may_launch` refuses while
        // `Deploying_Squadron` is set, which `scr_AI_Deploy_Squadron` raises and the squadron
        // lowers once its last aircraft is off.
        watch_for_attack();
        if (may_launch()) {
            const Squadron_Strategy strategy = choose_strategy();
            order_aircraft(strategy);
            scr_AI_Deploy_Squadron(carrier(), strategy);
        }
    }
}

void Early_Script::order_aircraft(Squadron_Strategy strategy)
{
    order_squadron(carrier(), strategy, own_sizing(), early_sizing);
}

void Early_Script::avoid_claimed_quads()
{
    block_claimed_quads(game, grids().Surface_Movement);
}

void Early_Script::patrol(obj_Ships& ship, const Patrol_Lane& lane)
{
    if (!scr_AI_Ship_Qualifier(ship)) {
        return;
    }
    // The direction changes only at the two ends and is remembered on the ship in between. In a
    // lane from column 2 to 7, a ship at 7 turns left and still heads for 2 when it is at 5.
    if (xQuad(ship.x) == lane.right_column) {
        ship.patrol_direction = Patrol_Direction::Left;
    } else if (xQuad(ship.x) == lane.left_column) {
        ship.patrol_direction = Patrol_Direction::Right;
    }
    const int end = ship.patrol_direction == Patrol_Direction::Right ? lane.right_column : lane.left_column;
    avoid_claimed_quads();
    if (follow_and_claim(ship, path_near(ship, center_of({end, lane.row})))) {
        hand_back();
    }
}

bool Early_Script::aim_at_northernmost_ship()
{
    const obj_Ships* target = nullptr;
    for (const Roster_Row& row : driver.Player_Ships) {
        if (row.ship && (target == nullptr || row.ship->y <= target->y)) {
            target = row.ship.get();
        }
    }
    // With no ship left, the earlier `Raid_Target` stands, and the caller learns of it from the
    // result.
    if (target != nullptr) {
        driver.Raid_Target = target->position();
    }
    return target != nullptr;
}

void Early_Script::support_when_advanced(const Ships& ships)
{
    for (const obj_Ships* ship : ships) {
        // This also withdraws the request of a ship that has moved back: if `y_Half` were 500, a
        // ship at 401 would ask and one at 400 would not.
        driver.set_support_request(*ship, ship->y > support_line);
    }
    driver.scr_AI_Check_Who_Needs_Air_Support();
}

void Early_Script::call_for_air_cover(const Ships& ships)
{
    carrier().Advance_The_Line = ships.size() > 1 && !carrier().Advancing_Line_Deployed;
    // `Advance_The_Line` implies at least two ships here, so `back()` is not reached with an empty
    // list.
    driver.y_Line = carrier().Advance_The_Line ? ships.back()->y + line_lead : y_Half;
    if (ships.size() == 1) {
        driver.scr_AI_Request_Air_Support(*ships.front());
    }
}

bool Early_Script::can_afford_big_attack() const
{
    return carrier().Ready > big_attack_ready && !carrier().Attack_Squad_Deployed;
}

bool Early_Script::wants_air_support() const
{
    return driver.Ship_Requests_Air_Support && !carrier().Air_Support_Deployed;
}

bool Early_Script::wants_raid() const
{
    return carrier().Ships_Are_Attacking && !carrier().Bomber_Raid_Deployed;
}

bool Early_Script::wants_advancing_line() const
{
    return carrier().Advance_The_Line && !carrier().Advancing_Line_Deployed;
}

bool Early_Script::has_no_air_defence() const
{
    return !carrier().Defensive_Grid_Deployed && !carrier().Air_Support_Deployed;
}

bool Early_Script::is_readier_than_player() const
{
    return player_carrier() != nullptr && carrier().Ready > player_carrier()->Ready;
}

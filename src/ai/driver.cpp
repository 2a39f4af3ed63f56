/*
 * Runs the enemy's script from a timer and keeps the rosters and air requests that scripts and
 * squadrons share. The alarm raises `on` when no ship is moving and otherwise re-arms itself; the
 * step then runs the script once and lowers `on` again. Ships enter a roster through `enlist`, and
 * later calls find their row by `AI_Index`, so reports about a ship have no effect until it is
 * ready for battle.
 */
#include "ai/driver.hpp"

#include "ai/levels/level_scripts.hpp"
#include "ai/lookout.hpp"
#include "ai/path_recorder.hpp"
#include "battlefield/turn_controller.hpp"
#include "campaign/level_record.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>

namespace {

constexpr int wait_for_ships_to_stop = 30;

} // namespace

AI::AI() = default;
// Defined here, where `Level_Script` is a complete type, because a `unique_ptr` cannot destroy
// what the header only forward-declares.
AI::~AI() = default;

void AI::on_create()
{
    game().reseed();
    script = AI_Script(game().current_level().kind(), *this);
}

void AI::on_alarm(int /*index*/)
{
    on = !scr_AI_Anyone_Moving(game());
    if (on) {
        return;
    }
    run_in(wait_for_ships_to_stop);
    // Waiting for a ship is not idling, and must not cost the enemy its move.
    if (auto* turns = game().first<obj_Turn_Controller>()) {
        turns->Turn_Counter = 0;
    }
}

void AI::step()
{
    if (game().is_current_level(Level_Kind::obj_lvl_1_3)) {
        point_out_the_blockade();
    }
    // A pending run is kept, not lost: while the game is paused or has no enemy carrier, `on`
    // stays true and the script runs on the first step that allows it.
    if (on && running && !game().paused() && game().any<obj_AI_Carrier>()) {
        scr_AI_Update_Target_Values(game());
        script->run();
        on = false;
    }
}

void AI::point_out_the_blockade()
{
    const Level_Record& level = game().current_level();
    const obj_Ships* second = level.spawned_ship(2);
    if (second != nullptr && game().phase() == Battle_Phase::Tactical &&
        scr_Popup_Qualify(game(), HINT_ENEMY_AA_SHIPS)) {
        Popup1 = &point_out(*second, HINT_ENEMY_AA_SHIPS, GUI_y(0.4));
    }
    // The target is refreshed at each step on this level, so the popup follows the first ship
    // although the second one opened it.
    if (const obj_Ships* first = level.spawned_ship(1); first != nullptr && Popup1) {
        Popup1->Target = game().room_to_gui(first->position());
    }
}

int AI::enlist(obj_Ships& ship)
{
    Ship_Roster& roster = roster_of(ship);
    roster.push_back({.ship = &ship, .scrap_value = ship.Scrap_Value});
    // The third ship to enlist gets 2. The number holds only while rows are neither erased nor
    // reordered, which is why `report_sunk` merely flags the row.
    return static_cast<int>(roster.size()) - 1;
}

void AI::report_sunk(const obj_Ships& ship)
{
    if (Roster_Row* row = row_of(ship)) {
        row->alive = false;
        row->support_request = false;
    }
}

void AI::set_support_request(const obj_Ships& ship, bool wanted)
{
    if (Roster_Row* row = row_of(ship)) {
        row->support_request = wanted;
    }
}

void AI::scr_AI_Request_Air_Support(const obj_Ships& ship)
{
    set_support_request(ship, true);
    Ship_Requests_Air_Support = true;
}

void AI::scr_AI_Check_Who_Needs_Air_Support()
{
    // Rebuilds the summary flag from the rows, since `set_support_request` changes a row alone;
    // with no request left, or an empty roster, it turns false.
    Ship_Requests_Air_Support = std::ranges::any_of(Enemy_Ships, &Roster_Row::support_request);
}

void AI::scr_AI_Target_Ship_For_Bomber_Raid(const Object* unit)
{
    if (unit != nullptr) {
        Raid_Target = unit->position();
        Bomber_Raid_Request = true;
    }
}

void AI::scr_AI_Remove_Targets_From_Players_Ships_And_Air_Support_Requests()
{
    Bomber_Raid_Request = false;
    Ship_Requests_Air_Support = false;
    for (Roster_Row& row : Enemy_Ships) {
        row.support_request = false;
    }
}

Ship_Roster& AI::roster_of(const obj_Ships& ship)
{
    return ship.Player_Side == Side::Player1 ? Player_Ships : Enemy_Ships;
}

Roster_Row* AI::row_of(const obj_Ships& ship)
{
    return ship.Ready_For_Battle ? &roster_of(ship).at(ship.AI_Index) : nullptr;
}

bool scr_AI_Anyone_Moving(const Game& game)
{
    // A move sent by a tap, or chosen by the enemy, reaches the ship's waypoints a quadrant at a time, and
    // the ship takes each up only on its next step: the turn must not pass before the whole move is sailed.
    if (scr_AI_Finger_Recording_A_Move(game)) {
        return true;
    }
    for (const obj_Ships& ship : game.all<obj_Ships>()) {
        if (ship.has_move_under_way()) {
            return true;
        }
    }
    return false;
}

void scr_AI_Turn_End(Game& game)
{
    commit_move(game);
}

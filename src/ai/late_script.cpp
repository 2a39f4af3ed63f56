/*
 * Plays a level's plan round by round: ships move in the tactical phase, and a squadron leaves in
 * the deploy phase. Requests and `Air_Target`, set in the tactical run or by `observe`, stay in
 * place until the launch uses them. The launch itself raises `Player2_Deployed`, which keeps later
 * runs from launching again while it is set.
 */
#include "ai/late_script.hpp"

#include "ai/enemy_squadron.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/ships/submarine.hpp"

void Late_Script::run()
{
    if (game.phase() == Battle_Phase::Tactical &&
        (requests == Requests::Last_A_Round || !scr_AI_Anyone_Moving(game))) {
        run_tactical_phase();
    }
    observe();
    if (game.phase() == Battle_Phase::Deploy && !turns().Player2_Deployed) {
        prepare_launch();
        if (Air_Target) {
            // The position is read only now, so the raid aims at where the target stands at
            // launch, not where it was when marked.
            driver.Raid_Target = Air_Target->position();
        }
        if (carrier().Alive) {
            launch();
        }
    }
}

void Late_Script::run_tactical_phase()
{
    Air_Target = {};
    rebuild_grids();
    // With `Last_A_Turn` each tactical run starts without requests; with `Last_A_Round` they
    // survive until a new round.
    if (driver.New_Round || requests == Requests::Last_A_Turn) {
        driver.scr_AI_Remove_Targets_From_Players_Ships_And_Air_Support_Requests();
    }
    if (driver.New_Round) {
        begin_round();
        driver.New_Round = false;
    }
    manoeuvre();
}

void Late_Script::launch()
{
    const Squadron_Strategy strategy = choose_strategy();
    order_squadron(carrier(), strategy, own_sizing(), late_sizing);
    scr_AI_Deploy_Squadron(carrier(), strategy);
}

void Late_Script::mark_attacker_for_raid()
{
    if (const obj_Ships* ship = attacker()) {
        Air_Target = ship;
        driver.Bomber_Raid_Request = true;
    }
}

void Late_Script::draw_line_at(const Ships& ships)
{
    if (!ships.empty()) {
        driver.y_Line = ships.back()->y;
    }
}

void Late_Script::submerge_submarines()
{
    for (obj_Sub& sub : game.all<obj_Sub>()) {
        sub.Underwater = true;
    }
}

Level_Script::Move Late_Script::leave_harbour(int last_row) const
{
    // With `last_row` 3, a ship in rows up to 3 heads down, and from row 4 on it tries
    // `opportunity` only while there is an attacker. The closure keeps `this`, so it must not
    // outlive the script.
    return [this, last_row](obj_Ships& ship) {
        return yQuad(ship.y) <= last_row ? down(ship) : attacker() != nullptr && opportunity(ship);
    };
}

void Fleet_Advance_Script::observe()
{
    Late_Script::observe();
    mark_attacker_for_raid();
}

Squadron_Strategy Fleet_Advance_Script::choose_strategy()
{
    if (sudden_death()) {
        return Attack;
    }
    if (round() == 1) {
        return Defense_Grid;
    }
    if (round() == 2) {
        return Advancing_Line;
    }
    if (carrier().Ready > attack_reserve() && driver.Air_Attack) {
        return Attack;
    }
    return driver.Bomber_Raid_Request ? Bomber_Raid_Then_Carrier : Defense_Grid;
}

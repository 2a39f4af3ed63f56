/*
 * Turns the outcome of a battle into lasting campaign state: stars, level state, fleet, resources
 * and power-ups. scr_Save_Globals first records the result, as a mission or as a replay, then
 * corrects the first level, pays the rewards, returns unused power-ups and caps the resources. The
 * order matters, since the first level's correction overwrites what was just recorded and the cap
 * must see the rewards already added. It should run once for a battle, because pay adds to the
 * totals every time.
 */
#include "campaign/results/commit.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/rewards.hpp"
#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "hub/progress.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>
#include <utility>

namespace {

void pay(obj_Player1& player, const Match_Rewards& rewards)
{
    player.Scrap += rewards.Match_End_Scrap + rewards.Consolation_Scrap.value_or(0);
    player.Scrap_Factory_Scrap += rewards.Factory_Scrap;
    player.Oil += rewards.Match_End_Oil;
    player.EXP += rewards.Match_End_EXP;
    // Worked out from the new total, so it has to follow the line above.
    player.Command_Level = scr_XP_Command_Level(player.EXP);
    for (const Kind gun : rewards.Dropped_Guns) {
        ++player.Gun_Inventory[gun];
    }
}

void recover_scientists(obj_Player1& player, int science)
{
    if (science > 0) {
        player.Science += science;
        player.Need_Level_Up = true;
    }
}

/// Goes by what the results have shown: the battle runs on under them, and may yet break the objective.
void record_replay(Game& game, const Match_Rewards& rewards)
{
    Level_Record& level = game.current_level();
    if (!rewards.objective_met()) {
        // A failed replay costs no stars; it clears only the count and the failure mark for
        // another try.
        level.scr_Level_Objective_Reset();
        return;
    }
    level.scr_Level_Objective_Complete();
    if (rewards.Mission_Reward2 == Reward_Kind::Science) {
        recover_scientists(game.player1(), 1);
    } else if (rewards.power_up_prize) {
        game.player1().scr_Add_Weapon(*rewards.power_up_prize);
    }
}

/// The tutorial's level never keeps a third star.
void hold_at_two_stars(Level_Record& level)
{
    level.Level_State = LEVEL_COMPLETE;
    // Written past set_stars, which would load the objective of the third star. A replay that has
    // just raised the level to three is brought back to two here.
    level.Objective_Complete = 2;
    level.Current_Objective = OBJECTIVE_MAX_LOSSES;
}

void record_mission(Game& game, Side winner)
{
    // Either side's victory is counted, but only the player's own changes the level.
    ++game.player(winner).Battles_Won;
    if (winner == Side::Player1) {
        Level_Record& level = game.current_level();
        level.scr_Level_Objective_Complete();
        level.Level_State = LEVEL_COMPLETE;
        // A level that names no next world leaves the present one as it is.
        game.player2().World = level.Next_World.value_or(game.player2().World);
        recover_scientists(game.player1(), level.Science);
    }
}

std::vector<Fleet_Entry> surviving_fleet(const Game& game)
{
    std::vector<Fleet_Entry> fleet;
    // Going through the types first sorts the fleet by g_Ship_Types, so when there are too many
    // ships, those of the later types are left behind.
    for (const Kind kind : g_Ship_Types) {
        for (const obj_Ships& ship : game.all<obj_Ships>()) {
            if (ship.kind() == kind && ship.Player_Side == Side::Player1 &&
                std::ssize(fleet) < largest_carried_fleet) {
                Fleet_Entry entry{.kind = kind, .quad = quad_at(ship.position())};
                // Copies only as many guns as this kind has slots for; the entry's other slots
                // keep their defaults.
                std::copy_n(ship.Gun_Slot.begin(), ship_info(kind).gun_slots, entry.guns.begin());
                fleet.push_back(entry);
            }
        }
    }
    return fleet;
}

void return_unspent_power_ups(obj_Player1& player)
{
    for (std::optional<Power_Up>* const slot : {&player.Weapon1, &player.Weapon2}) {
        // The slot is emptied as it is read, so a power-up cannot be returned twice.
        if (const std::optional<Power_Up> unspent = std::exchange(*slot, std::nullopt)) {
            player.scr_Add_Weapon(*unspent);
        }
    }
}

void cap_resources(obj_Player1& player)
{
    for (int* const resource : {&player.Oil, &player.Scrap, &player.EXP}) {
        *resource = std::min(*resource, resource_cap);
    }
}

} // namespace

void scr_Save_Globals(Game& game, Side winner, const Match_Rewards& rewards)
{
    obj_Player1& player = game.player1();
    if (game.scr_Mission_True()) {
        record_mission(game, winner);
        player.Ships = surviving_fleet(game);
    } else {
        record_replay(game, rewards);
    }
    if (game.is_current_level(first_level)) {
        hold_at_two_stars(game.current_level());
    }
    pay(player, rewards);
    return_unspent_power_ups(player);
    cap_resources(player);
}

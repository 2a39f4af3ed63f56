/*
 * Sets up a campaign level from the static tables when it is created, then watches over it at each
 * step. Once the chart is up, an unlocked level starts an alarm a single time, and the alarm
 * delivers its story message if it has one. Only the current level checks its objective and caps
 * the hit points of the first opponents.
 */
#include "campaign/level_record.hpp"

#include "campaign/chart_positions.hpp"
#include "campaign/enemy_fleets.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_plans.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship_kinds.hpp"

#include <algorithm>

namespace {

// The first two missions are fought against weakened enemies.
constexpr double level_1_2_carrier_hit_points = 60;
constexpr double level_1_3_destroyer_hit_points = 100;

} // namespace

obj_Ships* Level_Record::spawned_ship(int row) const
{
    if (row < 1 || row > std::ssize(Spawned_Ships)) {
        return nullptr;
    }
    // An empty handle and a unit that is not a ship both come out as null.
    return dynamic_cast<obj_Ships*>(Spawned_Ships[row - 1].get());
}

void Level_Record::on_create()
{
    persistent = true;
    visible = false;
    // The lookup counts levels from 1 and the array from 0, so the first level gets {130, 470}.
    set_position(chart_positions.at(scr_Levels_Array_Lookup(kind()) - 1));
    Mission_Name = campaign_level(kind()).Mission_Name;
    Ships = enemy_fleet(kind(), game().info().Difficulty);
    Fortified_Guns = enemy_installations(kind());

    const Enemy_Base base = enemy_base(kind());
    Sprite_Change = base.sprite;
    Sprite_Angle = base.angle;
    Sprite_Scale = base.scale;
}

void Level_Record::on_alarm(int /*index*/)
{
    if (const auto message = level_message(kind())) {
        scr_New_Message(game(), message->number);
    }
}

void Level_Record::step()
{
    announce_when_open();
    if (game().is_current_level(kind())) {
        check_objective();
        weaken_first_opponents();
    }
}

void Level_Record::announce_when_open()
{
    // Entering Mission Control builds the chart's room anew, which would sweep an earlier message away.
    const bool chart_is_up = game().mode() == Screen_Mode::Mission_Control && !game().controller().Initialize;
    if (Level_State != LEVEL_UNLOCKED || Message_Sent || !chart_is_up) {
        return;
    }
    // Set before the lookup, so a level without a message is not looked up again at every step.
    Message_Sent = true;
    if (const auto message = level_message(kind())) {
        alarm[message_alarm] = message->delay;
    }
}

void Level_Record::weaken_first_opponents()
{
    if (kind() == Level_Kind::obj_lvl_1_2 && Level_State == LEVEL_UNLOCKED) {
        for (obj_AI_Carrier& carrier : game().all<obj_AI_Carrier>()) {
            // Applied at every step as a cap, so the carrier cannot stay above 60, while one at 45
            // keeps its 45.
            carrier.HP = std::min(carrier.HP, level_1_2_carrier_hit_points);
        }
    }
    if (kind() == Level_Kind::obj_lvl_1_3 && game().scr_Mission_True()) {
        for (obj_Destroyer& destroyer : game().all<obj_Destroyer>()) {
            if (destroyer.Player_Side == Side::Player2) {
                destroyer.HP = std::min(destroyer.HP, level_1_3_destroyer_hit_points);
            }
        }
    }
}

#include "campaign/map/unlock_chain.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/map/map_cursor.hpp"
#include "core/game_info.hpp"
#include "hub/mission_control/mission_control.hpp"

namespace {

void scr_Level_Unlock(Game& game, Level_Record& level)
{
    level.Level_State = LEVEL_UNLOCKED;
    level.Animate_Unlock = true;
    game.info().g_Current_Level = level.kind();
    for (obj_MC_UI& mission_control : game.all<obj_MC_UI>()) {
        mission_control.New_Level = true;
    }
    // Off every marker, or the one touched last would take the choice back.
    for (obj_Levels_Player& cursor : game.all<obj_Levels_Player>()) {
        cursor.set_position({0, 0});
    }
}

} // namespace

void scr_Assess_Levels(Game& game)
{
    bool previous_is_won = false;
    // The records were made in campaign order.
    for (Level_Record& level : game.all<Level_Record>()) {
        if (level.Level_State == LEVEL_LOCKED) {
            if (level.kind() == first_level) {
                // The tutorial counts as won, however its battle went.
                level.Level_State = LEVEL_COMPLETE;
            } else if (previous_is_won) {
                scr_Level_Unlock(game, level);
            }
        }
        previous_is_won = level.Level_State == LEVEL_COMPLETE;
    }
}

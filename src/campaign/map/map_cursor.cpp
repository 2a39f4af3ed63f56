/*
 * Puts the chart's cursor under a held finger and makes the view glide after the current level,
 * which is all that ties the two together once the cursor has created the view's target.
 */
#include "campaign/map/map_cursor.hpp"

#include "campaign/incoming_message.hpp"
#include "campaign/level_record.hpp"
#include "core/screen.hpp"
#include "hub/mission_control/mission_control.hpp"

namespace {

/// A little larger than a marker, for a finger's sake.
constexpr Mask cursor_reach = Mask::ellipse(Rect::around({}, 130, 130));
constexpr double chart_bottom = UI_y(0.5);

constexpr double glide_speed = 8;
constexpr double marker_radius = 45;

} // namespace

void obj_Levels_Player::on_create()
{
    own_mask = &cursor_reach;
    game().create<obj_Level_Camera_Focus>(position());
}

void obj_Levels_Player::on_hold()
{
    const Point finger = game().pointer().room;
    if (finger.y < chart_bottom && !scr_Incoming_Message_Selected(game()) &&
        !game().the<obj_MC_UI>().is_leaving()) {
        set_position(finger);
    }
}

void obj_Level_Camera_Focus::on_create()
{
    game().view_target = this;
}

void obj_Level_Camera_Focus::step()
{
    const Point Target = game().current_level().position();
    // Within 45 of the marker the speed is 0: from 100 away, seven steps of 8 bring the view to
    // 44, and there it rests.
    move_toward(Target, distance(position(), Target) > marker_radius ? glide_speed : 0);
}

/*
 * Shows a level on the campaign chart and lets the player's cursor choose it. Each step first
 * tests whether the cursor covers the marker, which makes the level the current one, and then
 * advances the blinking of a new unlock. Drawing reads the same level record, so the colour, stars
 * and arrow follow its progress without a copy kept here.
 */
#include "campaign/map/level_marker.hpp"

#include "assets.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/map/map_cursor.hpp"
#include "core/game_info.hpp"
#include "core/ui/style.hpp"

namespace {

constexpr int Blink_Blink = 15;
constexpr int level_1_2_message = 2;

constexpr double icon_scale = 0.8;
constexpr double star_scale = 0.5;
constexpr double star_spacing = 30;
constexpr Point middle_star_offset{0, -55};
constexpr Point arrow_offset{0, 55};

void draw_star(Canvas& canvas, Point at, bool filled)
{
    canvas.draw_sprite(spr_MC_Map_Star, at, {.scale = star_scale, .color = filled ? UI_Whitish : UI_Blue});
    // A smaller dark star on top leaves only a blue outline.
    if (!filled) {
        canvas.draw_sprite(spr_MC_Map_Star, at, {.scale = star_scale / 2, .color = UI_Dark_BlueyGray});
    }
}

} // namespace

Color obj_Level_Marker::The_Color() const
{
    // Tested first, so the current level is green whatever its state.
    if (game().is_current_level(level.kind())) {
        return colors::green;
    }
    return level.Level_State == LEVEL_LOCKED ? UI_Red : UI_Blue;
}

void obj_Level_Marker::step()
{
    if (can_be_picked() && game().the<obj_Levels_Player>().shape().contains(position())) {
        game().info().g_Current_Level = level.kind();
    }
    blink_while_new();
}

bool obj_Level_Marker::can_be_picked() const
{
    // Level 1-2 cannot be picked, though unlocked, until scr_New_Message has marked message 2 as
    // sent.
    const bool awaits_message =
        level.kind() == Level_Kind::obj_lvl_1_2 && !game().info().Message_Sent[level_1_2_message];
    return level.Level_State != LEVEL_LOCKED && !awaits_message;
}

void obj_Level_Marker::blink_while_new()
{
    if (!level.Animate_Unlock) {
        return;
    }
    if (++Blink_Count >= Blink_Blink) {
        Blink_Count = 0;
        Blink = !Blink;
    }
    // Ends the blinking on the first step at which another level is current; nothing here turns it
    // on again.
    level.Animate_Unlock = game().is_current_level(level.kind());
}

Color obj_Level_Marker::rim_color() const
{
    // While any message exists, the rim keeps its plain colour instead of blinking.
    if (level.Animate_Unlock && !game().any<obj_Incoming_Message>()) {
        return Blink ? UI_Red : colors::green;
    }
    return The_Color();
}

void obj_Level_Marker::draw(Canvas& canvas)
{
    canvas.draw_sprite(spr_Map_Icon, position(), {.frame = 0, .scale = icon_scale});
    canvas.draw_sprite(spr_Map_Icon, position(), {.frame = 1, .scale = icon_scale, .color = rim_color()});
    canvas.draw_text(level.Mission_Name, position(), centered({.font = AR20, .color = UI_Whitish}));
    draw_stars(canvas);
    if (level.Level_State == LEVEL_UNLOCKED) {
        canvas.draw_sprite(spr_Arrow, position() + arrow_offset, {.scale = 0.25, .angle = 180});
    }
}

void obj_Level_Marker::draw_stars(Canvas& canvas) const
{
    const Point middle = position() + middle_star_offset;
    const Point gap{star_spacing, 0};
    if (level.kind() == first_level) {
        // The tutorial cannot be replayed.
        draw_star(canvas, middle - gap, true);
    } else if (level.Level_State != LEVEL_LOCKED) {
        // The first star goes by the level's state and the other two by the count: a complete
        // level with Objective_Complete at 2 shows two filled stars and one hollow. A locked level
        // shows none.
        draw_star(canvas, middle - gap, level.Level_State == LEVEL_COMPLETE);
        draw_star(canvas, middle, level.Objective_Complete >= 2);
        draw_star(canvas, middle + gap, level.Objective_Complete >= 3);
    }
}

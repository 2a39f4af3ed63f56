// The room of Mission Control: the chart with its markers and route, and the card below it.

#include "assets.hpp"
#include "campaign/level_record.hpp"
#include "campaign/map/level_marker.hpp"
#include "campaign/map/map_cursor.hpp"
#include "campaign/map/unlock_chain.hpp"
#include "core/rooms.hpp"
#include "core/screen.hpp"
#include "core/ui/style.hpp"
#include "hub/mission_control/mission_control.hpp"

#include <cmath>

namespace {

constexpr Color deep_water{3, 10, 24};
constexpr double route_width = 5;
constexpr double chart_depth = 10;

/// Keeps the unlock chain running, and draws the chart and the route under the markers.
class obj_Map_Controller : public Game_Object {
    void on_create() override { depth = chart_depth; }

    void step() override
    {
        scr_Assess_Levels(game());
        Outline_Bright = 0.6 + std::abs(0.4 * std::sin(to_radians(Outline_Counter)));
        Outline_Counter = (Outline_Counter + 2) % 360;
    }

    void draw(Canvas& canvas) override
    {
        for (int sheet = 0; sheet < spr_MC_Map_Outline.frames; ++sheet) {
            canvas.draw_sprite(spr_MC_Map_Outline, {sheet * spr_MC_Map_Outline.width, 0},
                               {.frame = sheet, .alpha = Outline_Bright});
        }
        const obj_Level_Marker* previous = nullptr;
        for (const obj_Level_Marker& marker : game().all<obj_Level_Marker>()) {
            if (previous != nullptr) {
                scr_Level_Line(canvas, *previous, marker);
            }
            previous = &marker;
        }
    }

    /// A leg of the route shows whether the level that it leads to is open.
    static void scr_Level_Line(Canvas& canvas, const obj_Level_Marker& from, const obj_Level_Marker& to)
    {
        const Color color = to.The_Color() == colors::green ? UI_Blue : to.The_Color();
        canvas.draw_line(from.position(), to.position(), {.color = color}, route_width);
    }

    double Outline_Bright = 1;
    int Outline_Counter = 0;
};

/// The first level's record is as old as the campaign.
void place_later_levels(World& world)
{
    for (int position = 2; position <= Levels_Array_i; ++position) {
        world.create<Level_Record>({}, level_at(position));
    }
}

void furnish_map(World& world)
{
    Game& game = static_cast<Game&>(world);
    for (Level_Record& level : game.all<Level_Record>()) {
        game.create<obj_Level_Marker>(level.position(), level);
    }
    game.create<obj_Map_Controller>({});
    // Clear of every marker, and above the current one so that the view opens there.
    game.create<obj_Levels_Player>({game.current_level().x, 0});
    game.create<obj_MC_UI>({});
}

} // namespace

const Room rm_Main_Map{
    .name = "rm_Main_Map",
    .size = {spr_MC_Map_Outline.frames * spr_MC_Map_Outline.width, y_Resolution},
    .view = whole_screen,
    .color = deep_water,
    .furnish_once = place_later_levels,
    .furnish = furnish_map,
};

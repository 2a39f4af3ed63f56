/*
 * Opens sudden death with a banner and then moves the camera in on the carriers. Creating the
 * banner sets Sudden_Death on the board and on each carrier, and the board's flag makes the turn
 * controller run ramming rounds in place of normal tactical ones. When its countdown ends, the
 * banner brings back the launch bar and creates the cameraman, which narrows the view until the
 * battle is decided and then restores home_view.
 */
#include "battlefield/sudden_death.hpp"

#include "assets.hpp"
#include "battlefield/board_controller.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/ui/style.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/effects/screen_shake.hpp"

#include <algorithm>

namespace {

constexpr double banner_depth = -3;
constexpr int banner_time = 60;
constexpr int banner_fade_time = 10;
constexpr double banner_growth = 0.025;
constexpr double banner_shake = 5;
constexpr double banner_shake_decay = 0.1;

constexpr double zoom_step = 0.003;
constexpr double room_around_carriers = 3 * y_Quad_Height;

void show_launch_bar(Game& game, bool shown)
{
    if (auto* bar = game.first<obj_Battle_UI>()) {
        bar->visible = shown;
    }
}

} // namespace

void obj_Sudden_Death::on_create()
{
    depth = banner_depth;
    Fade_Out = banner_time;
    shake_screen(game(), banner_shake, banner_shake_decay);
    show_launch_bar(game(), false);
    game().the<obj_Board_Controller>().Sudden_Death = true;
    for (obj_Carriers& carrier : game().all<obj_Carriers>()) {
        carrier.Sudden_Death = true;
    }
}

void obj_Sudden_Death::step()
{
    // If the match is already ending, the banner goes without bringing back the launch bar or
    // creating a cameraman.
    if (game().any<obj_Match_Ender>()) {
        destroy();
    } else if (--Fade_Out == 0) {
        destroy();
        show_launch_bar(game(), true);
        game().create<obj_Sudden_Death_Cameraman>(position());
    } else if (Fade_Out <= banner_fade_time) {
        // Counts 10 down to 1 each take off 0.1, so the banner is fully faded just before it is
        // destroyed.
        Draw_Fade -= 1.0 / banner_fade_time;
    }
}

void obj_Sudden_Death::draw(Canvas& canvas)
{
    // The backdrop is made for a scale of 1.5; the rest covers the shaking.
    const Point corner{game().view.left - banner_shake, game().view.top - banner_shake};
    canvas.draw_sprite(spr_Radar_Backdrop, corner,
                       {.scale = 1.5 * 1.2, .color = colors::black, .alpha = Draw_Fade * 0.8});
    // The text grows from 1 at the start to 2 with 20 steps left.
    const double scale = 1 + (banner_time - Fade_Out) * banner_growth;
    canvas.draw_text("RAMMING SPEED", {x_Half, y_Half},
                     centered({.font = Normal12, .alpha = Draw_Fade, .scale = scale}));
}

void obj_Sudden_Death_Cameraman::step()
{
    const obj_Carriers* const player = carrier_of(game(), Side::Player1);
    const obj_Carriers* const enemy = carrier_of(game(), Side::Player2);
    if (player != nullptr && enemy != nullptr && !player->End_Game && !enemy->End_Game) {
        frame_carriers(player->y, enemy->y);
        return;
    }
    // Reached once a carrier is missing or has End_Game set; Flash counts only these steps.
    game().view = home_view;
    if (--Flash <= 0) {
        destroy();
    }
}

void obj_Sudden_Death_Cameraman::frame_carriers(double player_y, double enemy_y)
{
    // The exchange stores the new row and yields the old one, so zooming resumes only when the
    // player's carrier changes row.
    if (std::exchange(Last_Turn_Carrier_y_Quad, yQuad(player_y)) != yQuad(player_y)) {
        Adjust_Camera = true;
    }
    // Zoom only ever shrinks, by 0.003 a step, until the view's height no longer exceeds the gap
    // between the carriers plus three rows.
    if (Adjust_Camera && y_Resolution * zoom > player_y - enemy_y + room_around_carriers) {
        zoom -= zoom_step;
    } else {
        Adjust_Camera = false;
    }

    const double width = x_Resolution * zoom;
    const double height = y_Resolution * zoom;
    // The view sits half a row below centre but never above y_Top. The bottom edge is derived from
    // the limited top, so the limit shifts the view without changing its size.
    const double top = std::max(y_Half - height / 2 + y_Quad_Height / 2, y_Top);
    game().view = {x_Half - width / 2, top, x_Half + width / 2, top + height};
}

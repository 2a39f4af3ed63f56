/*
 * Writes a faint caption near the top of the screen when no mission is being played and no
 * obj_Match_Setup exists.
 */
#include "squadrons/hud/simulator_mark.hpp"

#include "battlefield/setup/match_setup.hpp"
#include "core/data/texts.hpp"
#include "core/screen.hpp"
#include "core/ui/style.hpp"

void scr_Draw_Simulator_Text(Canvas& canvas, const Game& game)
{
    if (!game.scr_Mission_True() && !game.any<obj_Match_Setup>()) {
        canvas.draw_text(texts::simulator, {UI_x(0.5), UI_y(0.05)},
                         centered({.font = Normal12, .alpha = 0.5}));
    }
}

// The squadron phase and the deploy phase: fill the deck, open the radar, draw the path and launch.

#include "battlefield/turn_controller.hpp"
#include "playtest/player/flight_planning.hpp"
#include "playtest/player/screens.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/pre_squad.hpp"
#include "squadrons/redraw_handle.hpp"
#include "squadrons/squadron.hpp"
#include "squadrons/zoom_camera.hpp"
#include "support/battle_touches.hpp"

#include <algorithm>

namespace {

/// It waits for the tactical phase's end and the zoom, by when the last returned points have come in.
bool deck_is_open(const Game& game)
{
    const auto* const camera = game.first<obj_Zoomer_Camera>();
    return camera != nullptr && camera->Zoom_Finished && game.the<obj_Ready_Counter>().Active &&
           game.the<obj_Turn_Controller>().Current_Pre_Squad;
}

void draw_path(Game_Rig& rig, const obj_Squadron& squadron)
{
    const obj_Pre_Squad& deck = *rig.game().the<obj_Turn_Controller>().Current_Pre_Squad;
    // The deck holds both kinds in one list, and what is not a bomber counts as a fighter: 8
    // aircraft with 2 bombers are passed on as 6 and 2.
    const auto bombers =
        static_cast<int>(std::ranges::count(deck.Aircraft, Kind::obj_Bomber, &Deck_Entry::Aircraft_Type));
    const std::vector<Point> path = choose_flight_path(rig.game(), deck.Aircraft_i() - bombers, bombers);
    // The finger goes down on the squadron's redraw button and stays down until the last point, so
    // the path is a single stroke.
    rig.press(squadron.Redraw_Button_ID->position());
    for (const Point point : path) {
        rig.move_to(point);
    }
    rig.release();
}

} // namespace

void play_squadron_phase(Game_Rig& rig)
{
    const Game& game = rig.game();
    if (!deck_is_open(game)) {
        return;
    }
    // Filling and confirming take separate calls: one finds the deck empty and queues the chosen
    // aircraft, a later one finds them there and taps the counter.
    if (game.the<obj_Turn_Controller>().Current_Pre_Squad->Aircraft_i() > 0) {
        rig.tap(game.the<obj_Ready_Counter>().position());
    } else {
        const Sortie sortie = choose_aircraft(game);
        queue_aircraft(rig, sortie.fighters, sortie.bombers);
    }
}

void play_deploy_phase(Game_Rig& rig)
{
    const obj_Squadron* const squadron = squadron_on_radar(rig.game());
    if (squadron == nullptr) {
        return;
    }
    // Launching goes first, so a path that is already OK is not drawn again. With no such path and
    // the button locked, this call does nothing.
    if (squadron->Path_OK) {
        rig.tap(deployment_button.center());
    } else if (squadron->Can_Press && !squadron->Redraw_Button_ID->Locked) {
        draw_path(rig, *squadron);
    }
}

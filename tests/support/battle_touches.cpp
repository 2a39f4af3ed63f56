/*
 * Turns the player's moves in a battle into taps and drags. Each helper first waits until the game
 * is ready for its touch, because one that comes too early is lost, and then acts. Some also wait
 * for the result. Together they form a round, which launch_squadron plays in order: tactical
 * phase, queue, radar, path, deployment. A wait that runs out throws, so a stuck game stops the
 * test where it got stuck.
 */
#include "support/battle_touches.hpp"

#include "battlefield/battle.hpp"
#include "campaign/incoming_message.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/hud/tactical_bar.hpp"
#include "squadrons/redraw_handle.hpp"
#include "squadrons/squadron.hpp"
#include "squadrons/zoom_camera.hpp"

namespace {

// Counted in attempts and not in steps, since one attempt may take several steps.
constexpr int patience = 3000;

/// A spot where a tap presses nothing.
constexpr Point idle_spot{x_GUI_Half, 5};

/// Calls `act`, which must let time pass, until `done`.
void repeat_until(const std::function<bool()>& done, const std::function<void()>& act,
                  const std::string& what)
{
    // The condition is tested before each attempt and once more after the last, so `act` runs at
    // most 3000 times, and not at all if the work is already done.
    for (int attempt = 0; !done(); ++attempt) {
        if (attempt == patience) {
            throw std::runtime_error("could not " + what);
        }
        act();
    }
}

} // namespace

obj_Squadron* squadron_on_radar(const Game& game)
{
    for (obj_Squadron& squadron : game.all<obj_Squadron>()) {
        if (squadron.Overlay_On) {
            return &squadron;
        }
    }
    return nullptr;
}

void close_hint(Game_Rig& rig)
{
    Game& game = rig.game();
    rig.wait_for([&game] { return game.any<obj_Tutorial_Popup>(); }, "a hint");
    // Holds on to this one hint, so the last wait ends when it closes even if another hint opens
    // at once.
    const Handle<obj_Tutorial_Popup> hint = game.first<obj_Tutorial_Popup>();
    rig.wait_for([&hint] { return hint->Can_Close; }, "the hint to take a tap");
    rig.tap(idle_spot);
    rig.wait_for([&hint] { return !hint; }, "the hint to close");
}

void read_message(Game_Rig& rig)
{
    Game& game = rig.game();
    rig.wait_for([&game] { return game.any<obj_Incoming_Message>(); }, "a message");
    const Handle<obj_Incoming_Message> message = game.first<obj_Incoming_Message>();
    // Chooses afresh at each attempt, as the buttons can change while the message runs: OK if it
    // is there, otherwise the answer button, otherwise a spot that merely moves things on.
    const auto go_on = [&rig, &message] {
        const Handle<Button> button =
            message->OK_Button_ID ? message->OK_Button_ID : message->Answer_Button_ID;
        rig.tap(button ? button->tap_point() : idle_spot);
    };
    repeat_until([&message] { return !message; }, go_on, "read the message");
}

void pass_tactical_phase(Game_Rig& rig)
{
    Game& game = rig.game();
    rig.wait_for(Battle_Phase::Tactical);
    const auto pass = [&rig, &game] {
        // Ending a turn takes two taps, and the loop supplies the second by coming round again. In
        // the enemy's turn it only lets time pass.
        if (game.battle().Turn == Side::Player1) {
            rig.tap(game.the<obj_Tactical_GUI>().position());
        } else {
            rig.step();
        }
    };
    repeat_until([&game] { return game.phase() != Battle_Phase::Tactical; }, pass, "end the tactical phase");
}

void queue_aircraft(Game_Rig& rig, int fighters, int bombers)
{
    Game& game = rig.game();
    rig.wait_for([&game] { return game.the<obj_Ready_Counter>().Active; }, "the launch bar");
    for (int fighter = 0; fighter < fighters; ++fighter) {
        rig.tap(game.the<obj_Fighter_Button>().press_area().center());
    }
    for (int bomber = 0; bomber < bombers; ++bomber) {
        rig.tap(game.the<obj_Bomber_Button>().press_area().center());
    }
}

void open_radar(Game_Rig& rig)
{
    Game& game = rig.game();
    rig.wait_for(
        [&game] { return game.any<obj_Zoomer_Camera>() && game.the<obj_Zoomer_Camera>().Zoom_Finished; },
        "the zoom");
    rig.tap(game.the<obj_Ready_Counter>().position());
    rig.wait_for([&game] { return squadron_on_radar(game) != nullptr; }, "the radar");
}

void draw_flight_path(Game_Rig& rig, std::vector<Point> points)
{
    Game& game = rig.game();
    const auto takes_the_finger = [&game] {
        const obj_Squadron* const squadron = squadron_on_radar(game);
        return squadron != nullptr && squadron->Can_Press && !squadron->Redraw_Button_ID->Locked;
    };
    rig.wait_for(takes_the_finger, "the handle");
    // Read after the wait, when the handle is ready. The path has to begin there, or the finger
    // would not pick the handle up. `points` is a copy, so the caller's list stays as it was.
    points.insert(points.begin(), squadron_on_radar(game)->Redraw_Button_ID->position());
    rig.drag(points, 16);
}

void press_deploy(Game_Rig& rig)
{
    // Taps the place where the button belongs, whether or not it is shown. The phase afterwards
    // tells if the tap was accepted.
    rig.tap(deployment_button.center());
    if (rig.game().phase() != Battle_Phase::Live) {
        throw std::runtime_error("could not deploy");
    }
}

void launch_squadron(Game_Rig& rig, int fighters, int bombers, const std::vector<Point>& path)
{
    // Also works from a live phase, as it waits for the next tactical phase to come round.
    pass_tactical_phase(rig);
    queue_aircraft(rig, fighters, bombers);
    open_radar(rig);
    draw_flight_path(rig, path);
    press_deploy(rig);
}

/*
 * Makes one random gesture at a time on the game's screen. make_random_gesture draws a kind of
 * gesture, which gets its spots from pick_spot, and that favours places where something is likely
 * to happen over blind ones. All chance comes from the Random passed in, so the order of draws
 * decides what is played.
 */
#include "playtest/monkey/gestures.hpp"

#include "battlefield/board.hpp"
#include "core/ui/buttons.hpp"
#include "playtest/random_campaign.hpp"
#include "units/battle_unit.hpp"

namespace {

// How far outside the screen a touch may land, on each of its four sides.
constexpr double beyond_the_edge = 400;

Point anywhere(Random& random, double margin)
{
    return {random.real(-margin, x_GUI_End + margin), random.real(-margin, y_GUI_End + margin)};
}

/// Where a finger must be to touch one of these, or else any spot.
template <typename T>
Point on_one_of(const Game& game, Random& random)
{
    std::vector<Point> spots;
    for (const T& object : game.all<T>()) {
        // Holds only when T is Button itself. Buttons met while going through all of Object are
        // touched at their position like the rest.
        if constexpr (std::is_same_v<T, Button>) {
            spots.push_back(object.tap_point());
        } else if (object.position() != Point{}) {
            // Touches are in GUI coordinates, so what lies in the room has to be converted.
            // Objects at exactly 0, 0 are passed over.
            spots.push_back(object.on_gui_layer ? object.position() : game.room_to_gui(object.position()));
        }
    }
    return spots.empty() ? anywhere(random, 0) : random.pick(spots);
}

Point pick_spot(const Game& game, Random& random)
{
    // The cases are weights: two in ten each for units, buttons and objects of any kind, and one
    // in ten for each of the four others.
    switch (random.integer(1, 10)) {
    case 1: return anywhere(random, beyond_the_edge);
    case 2: return anywhere(random, 0);
    case 3: return {random.real(0, x_GUI_End), random.real(g_Battle_UI_Height, y_GUI_End)};
    case 4: return game.room_to_gui(center_of(random.pick(all_quads)));
    case 5:
    case 6: return on_one_of<Battle_Unit>(game, random);
    case 7:
    case 8: return on_one_of<Button>(game, random);
    default: return on_one_of<Object>(game, random);
    }
}

void tap(Game_Rig& rig, Random& random)
{
    rig.tap(pick_spot(rig.game(), random));
}

void drum(Game_Rig& rig, Random& random)
{
    // Picked once, so all the taps land on the same spot even if what was there moves away or
    // closes.
    const Point spot = pick_spot(rig.game(), random);
    for (int taps = random.integer(2, 8); taps > 0; --taps) {
        rig.tap(spot);
    }
}

void hold(Game_Rig& rig, Random& random)
{
    const Point spot = pick_spot(rig.game(), random);
    rig.hold(spot, random.integer(2, 60));
}

void scribble(Game_Rig& rig, Random& random)
{
    std::vector<Point> stroke;
    for (int points = random.integer(2, 5); points > 0; --points) {
        stroke.push_back(pick_spot(rig.game(), random));
    }
    rig.drag(stroke, random.choose({40.0, 120.0, 2000.0}));
}

/// From a unit through neighbouring quadrants, as a ship is moved.
void steer(Game_Rig& rig, Random& random)
{
    // With no unit about, the stroke starts from any spot on the screen. Legs may double back or
    // leave the board.
    std::vector<Point> stroke{on_one_of<Battle_Unit>(rig.game(), random)};
    for (int legs = random.integer(1, 5); legs > 0; --legs) {
        stroke.push_back(
            stroke.back() +
            random.choose<Point>(
                {{x_Quad_Width, 0}, {-x_Quad_Width, 0}, {0, y_Quad_Height}, {0, -y_Quad_Height}}));
    }
    rig.drag(stroke, x_Quad_Width / 2);
}

/// Now and then with the finger down elsewhere.
void right_press(Game_Rig& rig, Random& random)
{
    if (one_in(random, 3)) {
        rig.press(pick_spot(rig.game(), random));
    }
    rig.pointer.right_press(pick_spot(rig.game(), random));
    // Lets a frame pass between the press and the release. The release comes whether or not a
    // finger was put down.
    rig.step();
    rig.release();
}

void pause(Game_Rig& rig, Random& random)
{
    rig.step(random.integer(1, 15));
}

} // namespace

void make_random_gesture(Game_Rig& rig, Random& random)
{
    // Repeats are weights: of the fifteen entries seven tap, two drum and two pause, and the other
    // four come once each.
    random.choose({tap, tap, tap, tap, tap, tap, tap, drum, drum, hold, scribble, steer, right_press, pause,
                   pause})(rig, random);
}

/*
 * Spreads a tree of lines from the ship's quadrant over the quadrants that the board has marked.
 * Each step lets finished lines branch and then grows everything by one notch. Once nothing has
 * grown in a step, the whole picture fades and the object destroys itself. The board's
 * Circle_Array decides where lines may go, so it must hold the ship's marks while the lines
 * spread.
 */
#include "battlefield/reach_reveal.hpp"

#include "battlefield/board_controller.hpp"
#include "core/data/balance.hpp"
#include "platform/canvas.hpp"
#include "units/ships/ship.hpp"

#include <algorithm>

namespace {

constexpr int Node_Step_Length = 7;
constexpr int full_circle_size = 4;
constexpr double fade_step = 0.05;

} // namespace

void reveal_reach(obj_Ships& ship)
{
    Game& game = ship.game();
    const auto* running = game.first<obj_Ship_UI_Animation>();
    // Picking the same ship again lets its running reveal go on instead of starting it over.
    if (running == nullptr || !running->My_Ship.is(&ship)) {
        game.destroy_all<obj_Ship_UI_Animation>();
        game.create<obj_Ship_UI_Animation>(ship.position(), ship);
    }
}

obj_Ship_UI_Animation::obj_Ship_UI_Animation(obj_Ships& ship) : My_Ship(&ship)
{
    depth = g_Depth_Surface + 1;
}

void obj_Ship_UI_Animation::on_create()
{
    // The root leads from the ship's quadrant to itself with no steps left, so it branches in the
    // first step and shows only as a dot.
    nodes.push_back({.origin = quad_at(position()), .destination = quad_at(position())});
}

void obj_Ship_UI_Animation::step()
{
    if (!My_Ship || !game().in_battle(Battle_Phase::Tactical)) {
        destroy();
        return;
    }
    branch_out();
    grow();
    if (!Still_Working) {
        // From 0.8 in steps of 0.05, the fade lasts about 16 steps. It is not interrupted, since
        // by then every node has branched.
        Drawing_Alpha -= fade_step;
        if (Drawing_Alpha <= 0) {
            destroy();
        }
    }
}

void obj_Ship_UI_Animation::branch_out()
{
    // Backwards and by index, since new nodes join at the end.
    for (std::size_t k = nodes.size(); k-- > 0;) {
        // The order matters: the flag is set only once the line has finished growing, so each node
        // branches exactly once and not too early.
        if (nodes[k].Node_Step > 0 || std::exchange(nodes[k].Node_Checked, true)) {
            continue;
        }
        // Copied, because adding nodes may move the vector's storage and leave a reference
        // dangling.
        const Quad from = nodes[k].destination;
        for (const Cell way : {Cell{-1, 0}, Cell{1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            scr_Ship_Create_UI_Animation_Node(from, {from.column + way.column, from.row + way.row});
        }
    }
}

void obj_Ship_UI_Animation::scr_Ship_Create_UI_Animation_Node(Quad from, Quad to)
{
    // A line counts in both directions, so none grows back over the one it came from and the
    // spreading comes to an end. Different lines may still meet in one quadrant.
    const bool already_joined = std::ranges::any_of(nodes, [&](const Reach_Node& node) {
        return (node.origin == from && node.destination == to) ||
               (node.origin == to && node.destination == from);
    });
    if (!already_joined && game().the<obj_Board_Controller>().Circle_Array[to]) {
        nodes.push_back({.origin = from, .destination = to, .Node_Step = Node_Step_Length});
    }
}

void obj_Ship_UI_Animation::grow()
{
    Still_Working = false;
    for (Reach_Node& node : nodes) {
        // The dot waits for its line: seven steps of growth come first, then four for the dot.
        if (node.Node_Step > 0) {
            --node.Node_Step;
            Still_Working = true;
        } else if (node.Node_Circle_Size < full_circle_size) {
            ++node.Node_Circle_Size;
            Still_Working = true;
        }
    }
}

void obj_Ship_UI_Animation::draw(Canvas& canvas)
{
    const Paint paint{colors::green, Drawing_Alpha};
    for (const Reach_Node& node : nodes) {
        const Point origin = center_of(node.origin);
        // Runs from 0 to 1: with 3 of 7 steps left it is about 0.57. The cast prevents an integer
        // division, which would give only 0 or 1.
        const double grown = 1 - static_cast<double>(node.Node_Step) / Node_Step_Length;
        const Point tip = origin + (center_of(node.destination) - origin) * grown;
        canvas.draw_line(origin, tip, paint);
        if (node.Node_Circle_Size > 0) {
            canvas.fill_circle(tip, node.Node_Circle_Size, paint);
        }
    }
}

/*
 * Paints the radar screen over the battle from back to front: black-out, grid, gun ranges,
 * contacts, flight path, names, bottom bar and target marks. obj_Squadron::draw_gui calls draw()
 * while its overlay is on, and each call first advances the sweep-in, so the animation counts
 * drawn frames. The later layers read the path and its flags from the squadron and the marks from
 * the units in the game. Positions on the board serve as screen positions without conversion.
 */
#include "squadrons/radar_overlay.hpp"

#include "assets.hpp"
#include "battlefield/board_geometry.hpp"
#include "core/data/balance.hpp"
#include "core/data/texts.hpp"
#include "core/data/unit_types.hpp"
#include "core/ui/plate.hpp"
#include "core/ui/style.hpp"
#include "squadrons/squadron.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/weapons/guns.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The black-out grows by 0.15 a call and so stops here after about five calls.
constexpr double darkest = 0.75;
constexpr double Dim_Final = 0.2;
// The centre lines brighten by 0.03 a call up to this flare, about 25 calls, then sink by 0.015 a
// call to Bright_Final, about ten more.
constexpr double bright_flare = 0.75;
constexpr double Bright_Final = 0.6;
constexpr double Text_Alpha = 0.9;

constexpr Font radar_font = Normal45;
constexpr double label_scale = 0.25;
constexpr double label_height = 24;
constexpr double label_padding = 7;
constexpr Paint label_backing{{2, 14, 10}, 0.7};
constexpr Point carrier_label_offset{-86, 22}; ///< Clear of most paths and of the neighbours' labels.
constexpr double coordinate_scale = 0.17;

constexpr double path_dot_radius = 0.05 * x_Quad_Width;
constexpr int curve_detail = 5;
// The pulse uses the absolute sine, which repeats after 180 degrees, so one beat lasts 36 calls.
constexpr double path_pulse_degrees_a_step = 5;

/// What the radar calls a unit, or null for one that it shows otherwise or not at all.
const char* radar_name(Kind kind)
{
    // A null result also makes draw_contacts pass the unit by. A kind added here therefore gains a
    // dot and a ping disc along with its name.
    switch (kind) {
    case Kind::obj_Fighter: return "FIGHTER";
    case Kind::obj_Bomber: return "BOMBER";
    case Kind::obj_Helicopter: return "HELICOPTER";
    case Kind::obj_Fortified_AA_Gun: return texts::fortified_gun;
    case Kind::obj_Power_Plant: return texts::power_plant;
    default: return is_ship(kind) && kind != Kind::obj_Sub ? scr_Lookup(kind).name : nullptr;
    }
}

// The width is estimated from the number of characters, not measured. The label must stay narrower
// than the screen, because std::clamp needs its lower bound to be no greater than its upper one.
void draw_label(Canvas& canvas, std::string_view text, Point at, Color color, double scale = label_scale)
{
    // Kept clear of the screen's edges, beside which units in the outer columns stand.
    const double half_width =
        label_padding + 0.31 * radar_font.size * scale * static_cast<double>(text.size());
    const Point inside{std::clamp(at.x, half_width, x_GUI_End - half_width), at.y};
    canvas.fill_rectangle(Rect::around(inside, 2 * half_width, label_height), label_backing);
    canvas.draw_text(text, inside, centered({.font = radar_font, .color = color, .scale = scale}));
}

void draw_names(Canvas& canvas, const Game& game)
{
    for (const Battle_Unit& unit : game.all<Battle_Unit>()) {
        // The enemy carrier gets two plates exactly one label_height apart, so that they join into
        // a single block.
        if (unit.kind() == Kind::obj_AI_Carrier) {
            const Color color = mix(UI_Red, colors::white, 0.2);
            const Point beside = unit.position() + carrier_label_offset;
            draw_label(canvas, "ENEMY", beside, color, 0.3);
            draw_label(canvas, "CARRIER", beside + Point{0, label_height}, color, 0.3);
        } else if (const char* const name = radar_name(unit.kind())) {
            draw_label(canvas, name, unit.position() + Point{0, 40},
                       mix(unit.Radar_Color, colors::white, 0.5));
        }
    }
}

/// A faint disc whose edge stands out.
void draw_area(Canvas& canvas, Point center, double radius, Color color, double alpha)
{
    // The sprite is scaled until its width equals the diameter. The ring is 2.5 times as opaque as
    // the disc: at an alpha of 0.2 the disc is faint and its edge has 0.5.
    canvas.draw_sprite(spr_Radar_Range, center,
                       {.scale = 2 * radius / spr_Radar_Range.width, .color = color, .alpha = alpha});
    canvas.draw_ring(center, radius, {color, 2.5 * alpha}, 2);
}

void draw_enemy_carrier(Canvas& canvas, obj_AI_Carrier& carrier)
{
    // The enemy carrier is marked whether or not it has been chosen, and turns from red to green
    // once it is a target.
    const Color color = carrier.mark.Squad_Target ? colors::green : colors::red;
    carrier.mark.scr_Draw_Target(canvas, carrier.position(), color, Battle_Phase::Deploy);
}

void draw_bomber_targets(Canvas& canvas, const Game& game)
{
    for (Battle_Unit& unit : game.all<Battle_Unit>()) {
        if (!unit.mark.Squad_Target || unit.kind() == Kind::obj_Sub) {
            continue;
        }
        // draw_enemy_carrier has marked the carrier already, so here it only receives its number.
        if (unit.kind() != Kind::obj_AI_Carrier) {
            unit.mark.scr_Draw_Target(canvas, unit.position(), colors::green, Battle_Phase::Deploy);
        }
        // The number stands above the unit, because draw_names puts the name below it.
        if (const std::optional<int> number = unit.mark.Squad_Target_Number) {
            draw_label(canvas, "TARGET " + std::to_string(*number), unit.position() + Point{0, -44},
                       colors::green);
        }
    }
}

/// Leaves `from` along `start_direction`, and bends so as to end on `to`.
void scr_Draw_Curve(Canvas& canvas, Point from, Point to, double start_direction, const Paint& paint)
{
    // Vertex k lies k/5 of the way out, in a direction turned by k/5 of the bend. For a goal 100
    // away at bearing 40 and a start direction of 0, vertex 1 is 20 away at 8 degrees and vertex 3
    // is 60 away at 24. The last has the full bearing and distance, and so falls on the goal.
    const double bend = angle_difference(bearing(from, to), start_direction);
    std::array<Point, curve_detail + 1> vertices;
    for (int k = 0; k <= curve_detail; ++k) {
        const double share = static_cast<double>(k) / curve_detail;
        vertices[k] = moved(from, start_direction + share * bend, share * distance(from, to));
    }
    // The wide dark strip goes first and leaves a border of 3 on either side of the coloured one.
    canvas.draw_line_strip(vertices, {colors::black, 0.55}, 10);
    canvas.draw_line_strip(vertices, paint, 4);
}

void draw_path(Canvas& canvas, const obj_Squadron& squadron, double alpha)
{
    // path.i() is the index of the last point, not the number of points, so the loops below
    // include it. With an index of 0 there is just the take-off point, and points[1] must not be
    // read.
    const auto& points = squadron.path.points();
    if (squadron.path.i() == 0) {
        return;
    }
    const auto color_of = [&points](int j) {
        // Points 0 and 1 are green whatever their Safe_Point says.
        return j <= 1 || points[j].Safe_Point ? colors::green : colors::red;
    };
    const Point carrier = squadron.position();
    canvas.fill_circle(carrier, path_dot_radius, {colors::green, alpha});
    // The first curve starts at the carrier's centre, leaves towards the take-off point,
    // points[0], and ends on points[1].
    scr_Draw_Curve(canvas, carrier, points[1].at, bearing(carrier, points[0].at), {colors::green, alpha});
    for (int j = 2; j <= squadron.path.i(); ++j) {
        const Point at = points[j].at;
        const Point from = points[j - 1].at;
        const double last_leg = bearing(points[j - 2].at, from);
        // Each curve sets out halfway between the heading of the last leg and that of the new one,
        // which softens the corner. If the last leg runs at 0 degrees and the next at 60, it
        // leaves at 30 and bends through the other 30.
        const double start = last_leg + angle_difference(bearing(from, at), last_leg) / 2;
        // A leg takes the colour of the point it starts from, so the stretch after a danger point
        // is red.
        scr_Draw_Curve(canvas, from, at, start, {color_of(j - 1), alpha});
        canvas.draw_text(std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.y)),
                         at + Point{12, -14},
                         {.font = radar_font,
                          .color = mix(color_of(j - 1), colors::white, 0.35),
                          .alpha = alpha,
                          .scale = coordinate_scale});
    }
    // The dots have a loop of their own so that no later curve covers them.
    for (int j = 1; j <= squadron.path.i(); ++j) {
        canvas.fill_circle(points[j].at, path_dot_radius, {color_of(j), alpha});
    }
}

const char* instruction_for(const obj_Squadron& squadron)
{
    // The zone is tested first: while the finger is in it, its prompt wins over the one for a
    // short path.
    if (squadron.In_Takeoff_Zone) {
        return "EXIT FLIGHT ZONE";
    }
    return squadron.Path_Too_Short ? "PATH TOO SHORT" : "DRAW FLIGHT PATH";
}

void draw_bottom_bar(Canvas& canvas, const obj_Squadron& squadron)
{
    const Paint lit{colors::green, Text_Alpha};
    Text_Style lettering =
        centered({.font = Normal30, .color = colors::green, .alpha = Text_Alpha, .scale = 1.05});
    // A finished path replaces both prompt and gauge with the button. obj_Squadron::on_press tests
    // the same deployment_button rectangle, so what is drawn and what can be pressed agree.
    if (squadron.Path_OK) {
        draw_plate(canvas, deployment_button, lit, colors::green);
        lettering.color = colors::black;
        canvas.draw_text("DEPLOY", deployment_button.center(), lettering);
        return;
    }
    canvas.draw_text(instruction_for(squadron), {x_GUI_Half, g_Battle_UI_Height - 48}, lettering);

    constexpr Rect gauge{UI_x(0.33), g_Battle_UI_Height + 8, UI_x(0.87), g_Battle_UI_Height + 44};
    lettering.font = Normal20;
    canvas.draw_text("FUEL:", {UI_x(0.22), gauge.center().y}, lettering);
    // The gauge shows the fuel left: a path of a quarter of g_Fuel_Distance gives 0.75.
    draw_gauge(canvas, gauge, 1 - squadron.path.Path_Distance() / g_Fuel_Distance, lit, colors::green);
}

} // namespace

void Radar_Overlay::draw(Canvas& canvas, const obj_Squadron& squadron)
{
    animate();
    canvas.fill_rectangle(whole_screen, {colors::black, Draw_Black_Rectangle});
    canvas.draw_sprite(spr_Radar_Backdrop, {}, {.scale = 1.5, .alpha = Draw_Black_Rectangle / 2});
    draw_grid(canvas);
    draw_gun_ranges(canvas, squadron.game());
    draw_contacts(canvas, squadron.game());
    if (auto* const enemy = squadron.game().first<obj_AI_Carrier>()) {
        draw_enemy_carrier(canvas, *enemy);
    }
    // The path's alpha swings between 0.5 and 1. It is full at frame 18, where the angle is 90
    // degrees, and lowest at frame 36.
    draw_path(canvas, squadron,
              0.5 + 0.5 * std::abs(std::sin(to_radians(path_pulse_degrees_a_step * frames_shown))));
    canvas.outline_rectangle(board_frame, {colors::green, 0.8}, 2);
    draw_names(canvas, squadron.game());
    draw_bottom_bar(canvas, squadron);
    draw_bomber_targets(canvas, squadron.game());
}

void Radar_Overlay::animate()
{
    ++frames_shown;
    Draw_Black_Rectangle = std::min(darkest, Draw_Black_Rectangle + 0.15);
    dim = std::min(Dim_Final, dim + 0.01);
    // Bright_Flared latches. Without it the brightness would climb again as soon as it fell below
    // the flare level, and never settle.
    bright = Bright_Flared ? std::max(Bright_Final, bright - 0.015) : bright + 0.03;
    Bright_Flared = Bright_Flared || bright >= bright_flare;
}

// The lines through the centres sweep in from the top left, then those along the edges from the far side.
void Radar_Overlay::draw_grid(Canvas& canvas) const
{
    const auto draw_row = [&canvas](double y, double alpha) {
        canvas.draw_line({x_GUI_Left, y}, {x_GUI_End, y}, {colors::green, alpha});
    };
    const auto draw_column = [&canvas](double x, double alpha) {
        canvas.draw_line({x, y_GUI_Top}, {x, y_End}, {colors::green, alpha});
    };
    // The edge lines wait until each row has its centre line. One frame later the bottom row
    // passes the test, since 0 < 1, then the row above it, and so on. The columns use the same
    // starting frame, counted from the right.
    const int edge_lines = frames_shown - y_Quad_Count;
    for (int row = 1; row <= y_Quad_Count; ++row) {
        // A line whose turn has not come is still drawn, with an alpha of 0.
        draw_row(yQuad_Center(row), row <= frames_shown ? bright : 0);
        draw_row(Tile_Y(row), y_Quad_Count - row < edge_lines ? dim : 0);
    }
    for (int column = 1; column <= x_Quad_Count; ++column) {
        draw_column(xQuad_Center(column), column <= frames_shown ? bright : 0);
        draw_column(Tile_X(column), x_Quad_Count - column < edge_lines ? dim : 0);
    }
}

void Radar_Overlay::draw_contacts(Canvas& canvas, const Game& game) const
{
    for (const Battle_Unit& unit : game.all<Battle_Unit>()) {
        if (radar_name(unit.kind()) == nullptr) {
            continue;
        }
        // A chosen target has no dot, since draw_bomber_targets puts a mark there, but it keeps
        // its ping disc.
        if (!unit.mark.Squad_Target) {
            const bool small = unit.kind() == Kind::obj_Fighter || unit.kind() == Kind::obj_Bomber;
            canvas.fill_circle(unit.position(), small ? 7 : 10, {unit.Radar_Color, 1.2 * bright});
        }
        draw_area(canvas, unit.position(), unit.Radar_Ping_Radius, unit.Radar_Color, dim);
    }
}

void Radar_Overlay::draw_gun_ranges(Canvas& canvas, const Game& game) const
{
    for (const obj_Guns& gun : game.all<obj_Guns>()) {
        // Guns without power, and those that cannot reach aircraft, are left off the radar.
        if (!gun.Power_Down && gun.Air_Range > 0) {
            draw_area(canvas, gun.position(), danger_radius(gun), gun.Radar_Color, 0.8 * dim);
        }
    }
}

/*
 * Lines up paid aircraft on the carrier's deck, at most one fighter and one bomber in a step. The
 * cursor is moved to a free place first, then the new entry is placed from it. The cost gathers in
 * Ready_Value, so that a press on the carrier in the squadron phase can give all of it back. When
 * the queue reaches the deck line, Squad_Full is set and no more aircraft are taken.
 */
#include "squadrons/pre_squad.hpp"

#include "assets.hpp"
#include "battlefield/board.hpp"
#include "battlefield/turn_controller.hpp"
#include "platform/canvas.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "squadrons/squadron.hpp"
#include "units/carriers/carrier.hpp"
#include "units/effects/flashes.hpp"

#include <algorithm>

namespace {

constexpr double down_the_deck = 293;
constexpr double across_the_deck = 40;
constexpr double rank_spacing = 1.5;
constexpr int widest_rank = 3;

// How far behind the carrier's centre the queue may reach.
constexpr double deck_line = 0.3 * y_Quad_Height;
constexpr double bomber_line = y_Quad_Height;

constexpr int refund_flash = 5;

void draw_on_deck(Canvas& canvas, const Deck_Entry& entry)
{
    const bool bomber = entry.Aircraft_Type == Kind::obj_Bomber;
    const Sprite& sprite = bomber ? spr_Deck_Bomber : spr_Deck_Fighter;
    const double scale = (bomber ? 1.1 : 1) * obj_Carriers::Plane_Image_Scale;
    const double angle = bomber ? 290 : 20;
    canvas.draw_sprite(sprite, entry.deck_point + Point{-1, 1},
                       {.scale = scale, .angle = angle, .color = colors::black, .alpha = 0.2});
    canvas.draw_sprite(sprite, entry.deck_point, {.scale = scale, .angle = angle});
}

} // namespace

bool obj_Pre_Squad::has_bombers() const
{
    return std::ranges::find(Aircraft, Kind::obj_Bomber, &Deck_Entry::Aircraft_Type) != Aircraft.end();
}

void obj_Pre_Squad::on_create()
{
    depth = game().the<obj_Carrier>().depth - 1;
    // Two lists would fight over the aircraft that are paid for.
    Handle<obj_Pre_Squad>& current = game().the<obj_Turn_Controller>().Current_Pre_Squad;
    // The old list must go before the handle is overwritten, or destroy() would reach this new
    // one.
    current.destroy();
    current = this;
}

void obj_Pre_Squad::step()
{
    auto* const carrier = game().first<obj_Carrier>();
    if (carrier == nullptr) {
        return;
    }
    // The refund comes first, so nothing is taken from the buttons in the step that clears the
    // list.
    if (game().phase() == Battle_Phase::Squadron && carrier->Pressed) {
        // Looks at the last entry but one, so the last may already stand beyond the line. With
        // fewer than two entries the value is 0, which leaves room as long as the line has a
        // positive y.
        refund(*carrier);
    } else if (y_from_last(1) < carrier->y + deck_line) {
        take_paid_aircraft(*carrier);
    } else {
        Squad_Full = true;
    }
}

void obj_Pre_Squad::draw(Canvas& canvas)
{
    // Once a squadron exists, the entries before its Pre_Squad_i are no longer drawn on the deck.
    for (int k = My_Squad ? My_Squad->Pre_Squad_i : 0; k < Aircraft_i(); ++k) {
        draw_on_deck(canvas, Aircraft[k]);
    }
}

void obj_Pre_Squad::refund(obj_Carrier& carrier)
{
    game().create<obj_Flash_Bang>(position(), refund_flash);
    for (Launch_Button& button : game().all<Launch_Button>()) {
        button.Replica_Count = 0;
    }
    // The total is paid back and then set to 0, and the press is used up, so the same aircraft
    // cannot be refunded twice.
    carrier.Ready += Ready_Value;
    carrier.Pressed = false;
    Aircraft.clear();
    Ready_Value = 0;
    Squad_Full = false;
    cursor = {};
}

void obj_Pre_Squad::take_paid_aircraft(const obj_Carrier& carrier)
{
    if (auto& button = game().the<obj_Fighter_Button>(); button.Fighter_Count > 0) {
        button.scr_Button_Flyup_Effect();
        Ready_Value += button.Ready_Cost;
        make_room_for_fighter();
        scr_New_Aircraft_On_Pre_Squad(Kind::obj_Fighter, carrier);
    }
    // Measured after the fighter above was added, so that one counts as the last entry. The
    // bomber's own line lies further back than the deck line.
    if (auto& button = game().the<obj_Bomber_Button>();
        button.Fighter_Count > 0 && y_from_last(0) < carrier.y + bomber_line) {
        button.scr_Button_Flyup_Effect();
        Ready_Value += button.Ready_Cost;
        // A bomber has a rank to itself. Adding it leaves column 2 in row 1, so the next fighter
        // opens a new rank as row 2.
        cursor = {.row = 1, .column = 1, .rank = cursor.rank + 1};
        scr_New_Aircraft_On_Pre_Squad(Kind::obj_Bomber, carrier);
    }
}

// Ranks widen to three fighters. From there the row number alternates, which keeps their launches apart.
void obj_Pre_Squad::make_room_for_fighter()
{
    // From row 1 the ranks hold 1, 2 and 3 fighters. Column 4 then exceeds row 3 and opens row 4,
    // where the second test ends the rank after three fighters and goes back to row 3, and so on
    // in turn.
    if (cursor.column > cursor.row) {
        cursor = {.row = cursor.row + 1, .column = 1, .rank = cursor.rank + 1};
    } else if (cursor.column > widest_rank) {
        cursor = {.row = widest_rank, .column = 1, .rank = cursor.rank + 1};
    }
}

void obj_Pre_Squad::scr_New_Aircraft_On_Pre_Squad(Kind kind, const obj_Carrier& carrier)
{
    const double padding = obj_Carriers::Plane_Padding();
    // Rank 1 lies at the plain deck distance from Squad_Top, and later ranks follow at 1.5
    // paddings. A bomber stays on this line.
    Point place = moved(carrier.Squad_Top, down_the_deck, rank_spacing * padding * (cursor.rank - 1));
    if (kind == Kind::obj_Fighter) {
        // Row 3 puts its fighters at -0.5, 0.5 and 1.5 paddings and row 4 at -1, 0 and 1, so
        // alternate ranks are staggered by half a padding. Dividing by 2.0 keeps those halves.
        place = moved(place, across_the_deck, padding * (cursor.column - cursor.row / 2.0));
    }
    Aircraft.push_back({kind, cursor.row, cursor.column, place});
    ++cursor.column;
}

/// The deck y of an entry counted back from the last, or 0 if there is no such entry.
double obj_Pre_Squad::y_from_last(int entries_back) const
{
    return entries_back < Aircraft_i() ? Aircraft[Aircraft_i() - 1 - entries_back].deck_point.y : 0;
}

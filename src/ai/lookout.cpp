/*
 * Reads the board on the enemy's behalf and leaves the results where its planning can use them.
 * Target worth is stored on the player's surface markers, where the quadrant scoring in
 * opportunity.cpp later sums it. Signs of attack are stored as flags on the enemy carrier, while
 * ships found in the enemy's half are also passed to the driver as raid targets. The ship searches
 * store nothing and share one scan that differs only in its position test.
 */
#include "ai/lookout.hpp"

#include "ai/driver.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/ships/ship.hpp"
#include "units/target_markers.hpp"

namespace {

constexpr int carrier_value = 15;

// The band of the board that counts as its middle.
constexpr double middle_begins = 250;
// An x below 250 is left of the band; 250 itself already belongs to the middle.
constexpr double middle_ends = 400;

constexpr double near_the_carrier = yQuad_Center(4);

// Values are negative because a bigger hull lowers the worth of a target with the same guns.
int hull_value(Kind hull)
{
    switch (hull) {
    case Kind::obj_Destroyer: return -1;
    case Kind::obj_Cruiser: return -2;
    case Kind::obj_Battleship: return -3;
    default: return 0;
    }
}

int scr_AI_Gun_Values(Kind gun)
{
    switch (gun) {
    case Kind::obj_Deck_Gun: return 2;
    case Kind::obj_Distance_Cannon:
    case Kind::obj_AA_Gun: return 3;
    case Kind::obj_SAM:
    case Kind::obj_Rocket: return 4;
    default: return 0;
    }
}

// Empty slots add nothing. A battleship with two distance cannons and a SAM is worth -3 + 3 + 3 +
// 4 = 7.
int value_of(const Armed_Unit& unit)
{
    int value = hull_value(unit.kind());
    for (const std::optional<Kind>& gun : unit.Gun_Slot) {
        value += gun ? scr_AI_Gun_Values(*gun) : 0;
    }
    return value;
}

bool is_in_enemy_half(Point point)
{
    return point.y < y_Half;
}

// North is the smaller y. The strict comparison keeps the ship found first when two are level, and
// the plain function pointer means that a test cannot capture anything.
obj_Ships* northernmost(const Game& game, bool (*fits)(Point))
{
    obj_Ships* found = nullptr;
    for (obj_Ships& ship : game.all<obj_Ships>()) {
        if (ship.Player_Side == Side::Player1 && fits(ship.position()) &&
            (found == nullptr || ship.y < found->y)) {
            found = &ship;
        }
    }
    return found;
}

} // namespace

void scr_AI_Update_Target_Values(const Game& game)
{
    for (obj_Player_Surface_Target& marker : game.all<obj_Player_Surface_Target>()) {
        // The casts tell armed units from carriers. An owner that is neither, or a null one,
        // leaves the marker's value as it was.
        if (const auto* unit = dynamic_cast<const Armed_Unit*>(marker.Owner.get())) {
            marker.Target_Value = value_of(*unit);
        } else if (dynamic_cast<const obj_Carriers*>(marker.Owner.get()) != nullptr) {
            marker.Target_Value = carrier_value;
        }
    }
}

// Flags are only ever raised here, so a caller that wants a fresh picture must clear them first,
// as scr_Are_We_Being_Attacked does.
void scr_AI_Is_Player_Attacking_With_Planes(obj_AI_Carrier& carrier)
{
    for (const obj_Player_Target& aircraft : carrier.game().all<obj_Player_Target>()) {
        if (is_in_enemy_half(aircraft.position())) {
            carrier.Player_Is_Attacking_Left |= aircraft.x < middle_begins;
            carrier.Player_Is_Attacking_Middle |= aircraft.x >= middle_begins && aircraft.x <= middle_ends;
            carrier.Player_Is_Attacking_Right |= aircraft.x >= middle_ends;
        }
    }
}

void scr_Are_We_Being_Attacked(AI& driver, obj_AI_Carrier& carrier)
{
    carrier.Player_Is_Attacking_Left = false;
    carrier.Player_Is_Attacking_Middle = false;
    carrier.Player_Is_Attacking_Right = false;
    scr_AI_Is_Player_Attacking_With_Planes(carrier);

    carrier.Ships_Are_Attacking = false;
    for (const obj_Ships& ship : carrier.game().all<obj_Ships>()) {
        if (ship.Player_Side == Side::Player1 && is_in_enemy_half(ship.position())) {
            carrier.Ships_Are_Attacking = true;
            // The loop does not stop at the first intruder: the driver is told of each one in
            // turn.
            driver.scr_AI_Target_Ship_For_Bomber_Raid(&ship);
        }
    }
}

obj_Ships* scr_AI_Northernmost_Ship(const Game& game)
{
    return northernmost(game, [](Point) { return true; });
}

obj_Ships* scr_AI_Northernmost_Attacking_Ship(const Game& game)
{
    return northernmost(game, is_in_enemy_half);
}

obj_Ships* scr_AI_Player_Ship_Nearing_Carrier(const Game& game)
{
    // The limit is the centre of row 4, so a ship standing exactly there counts as near.
    return northernmost(game, [](Point at) { return at.y <= near_the_carrier; });
}

obj_Ships* scr_AI_West_Northernmost_Ship(const Game& game)
{
    // A ship exactly on the centre line counts as west; the eastern search excludes it, so no ship
    // is in both.
    return northernmost(game, [](Point at) { return at.x <= x_Half; });
}

obj_Ships* scr_AI_East_Northernmost_Ship(const Game& game)
{
    return northernmost(game, [](Point at) { return at.x > x_Half; });
}

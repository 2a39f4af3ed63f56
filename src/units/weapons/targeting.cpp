/*
 * Picks the one opposing unit a weapon should fire at, from a circle or a sensor shape. The circle
 * searches end in find_opponent, which looks up a marker of the other side and returns the unit
 * that owns it; the sensor search walks the markers itself. No choice is kept between calls.
 */
#include "units/weapons/targeting.hpp"

#include "battlefield/turn_controller.hpp"
#include "units/target_markers.hpp"

namespace {

Combatant* find_opponent(const Game& game, Side side, Marker_Class marker_class, Point center, double range)
{
    if (range <= 0) {
        return nullptr;
    }
    const Target_Proxy* marker = find_marker(game, opponent_of(side), marker_class, center, range);
    return marker != nullptr ? marker->Owner.get() : nullptr;
}

template <typename Marker>
Combatant* first_overlapped(const Game& game, const Mask& sensor)
{
    // The first marker that overlaps wins, in the order the game lists them, however near the
    // others are.
    for (const Marker& marker : game.all<Marker>()) {
        if (sensor.overlaps(marker.shape())) {
            return marker.Owner.get();
        }
    }
    return nullptr;
}

} // namespace

Combatant* scr_Targeting_System_For_Ships(Game& game, Side side, Point center, double range)
{
    // The range is tested here because this way out does not pass through find_opponent. An unset
    // or distant primary target falls through to the ordinary search.
    if (side == Side::Player1 && range > 0) {
        const auto* turns = game.first<obj_Turn_Controller>();
        if (turns != nullptr && turns->Primary_Target && turns->Primary_Target->is_within(center, range)) {
            return turns->Primary_Target->Owner.get();
        }
    }
    return find_surface_target(game, side, center, range);
}

Combatant* find_surface_target(Game& game, Side side, Point center, double range)
{
    return find_opponent(game, side, Marker_Class::Surface, center, range);
}

Combatant* find_aircraft(Game& game, Side side, Point center, double range)
{
    return find_opponent(game, side, Marker_Class::Aircraft, center, range);
}

Combatant* find_rocket_or_aircraft(Game& game, Side side, Point center, double range)
{
    // A rocket in range is taken before an aircraft, even a nearer one.
    Combatant* const rocket = find_opponent(game, side, Marker_Class::Rocket, center, range);
    return rocket != nullptr ? rocket : find_aircraft(game, side, center, range);
}

Combatant* scr_Targeting_System(Game& game, Side side, const Mask& sensor)
{
    return side == Side::Player1 ? first_overlapped<obj_Enemy_Target>(game, sensor)
                                 : first_overlapped<obj_Player_Target>(game, sensor);
}

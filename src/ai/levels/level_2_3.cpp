/*
 * Destroyers move by opportunity or else straight on down, and their progress steers the aircraft.
 * The manoeuvre aims the raid, tries the ships and then asks for cover. At launch the destroyers
 * are counted again, since a fleet that is gone calls for a different set of choices.
 */
#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"

#include <algorithm>

namespace {

constexpr auto sizing = std::to_array<Sizing_Rule>({
    {.strategy = Squadron_Strategy::Defense_Grid, .fighter_percent = 100},
    {.strategy = Squadron_Strategy::Advancing_Line, .fighter_percent = 100},
});

bool has_broken_through(const obj_Ships* destroyer)
{
    // Heights grow toward the player's side, so this means south of the centre of row 7.
    return destroyer->y > yQuad_Center(7);
}

/// Destroyers push down the board behind a line of fighters. Once one breaks through, the aircraft go for
/// the player's carrier.
class Level_2_3 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    void manoeuvre() override
    {
        const Ships destroyers = enemy_ships(Kind::obj_Destroyer);
        aim_at_northernmost_ship();
        try_moves(destroyers, {opportunity, down});
        call_for_air_cover(destroyers);
    }

    Squadron_Strategy choose_strategy() override
    {
        const Ships destroyers = enemy_ships(Kind::obj_Destroyer);
        if (destroyers.empty()) {
            return strategy_without_fleet();
        }
        // A breakthrough counts only while an advancing line is wanted. Otherwise the choice falls
        // to air support, then to an answer to intruders, then to the defence grid.
        if (wants_advancing_line()) {
            return std::ranges::any_of(destroyers, has_broken_through) ? Attack : Advancing_Line;
        }
        return wants_air_support() ? Air_Support : response_to_aircraft().value_or(Defense_Grid);
    }

    Squadron_Strategy strategy_without_fleet() const
    {
        if (sudden_death() || can_afford_big_attack()) {
            return Attack;
        }
        if (wants_raid()) {
            return Bomber_Raid;
        }
        // Comes before the attack on a weaker player, so that the carrier is not left without
        // cover.
        if (has_no_air_defence()) {
            return Defense_Grid;
        }
        if (is_readier_than_player() && !carrier().Attack_Squad_Deployed) {
            return Attack;
        }
        return response_to_aircraft().value_or(Defense_Grid);
    }

    Sizing_Rules own_sizing() const override { return sizing; }
};

} // namespace

std::unique_ptr<Level_Script> scr_2_3_AI(AI& driver)
{
    return std::make_unique<Level_2_3>(driver);
}

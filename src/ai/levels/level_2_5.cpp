/*
 * Cruisers charge one at a time, and each that may move uses up the enemy's turn. The manoeuvre
 * steers them itself instead of using try_moves, because it claims quads along with the paths. At
 * launch, chance picks among the tasks that are possible while cruisers remain, and a fixed order
 * of needs takes over once they are gone.
 */
#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

constexpr double attack_reserve = 4;
constexpr auto sizing = std::to_array<Sizing_Rule>({
    {.strategy = Squadron_Strategy::Defense_Grid, .fighter_percent = 100},
    {.strategy = Squadron_Strategy::Attack, .bombers = attack_bombers, .fighter_percent = 70},
    {.strategy = Squadron_Strategy::Air_Support, .fighter_percent = 80},
    {.strategy = Squadron_Strategy::Advancing_Line, .fighter_percent = 60},
});

/// Three cruisers steam at the player's carrier, under squadrons whose tasks are left to chance.
class Level_2_5 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    void manoeuvre() override
    {
        const Ships cruisers = enemy_ships(Kind::obj_Cruiser);
        aim_at_northernmost_ship();
        for (obj_Ships* cruiser : cruisers) {
            // The null check protects charge, which reads the carrier's position without asking.
            if (player_carrier() != nullptr && scr_AI_Ship_Qualifier(*cruiser)) {
                charge(*cruiser);
                // The turn goes over whether the cruiser found a path or gave up.
                hand_back();
            }
        }
        call_for_air_cover(cruisers);
    }

    void charge(obj_Ships& cruiser)
    {
        avoid_claimed_quads();
        const Point one_row_down = center_of(quad_at(cruiser.position() + Point{0, x_Quad_Width}));
        // The second path is tried only if the first fails, so at most one of them is followed. If
        // both fail, the cruiser sits out the round.
        if (!follow_and_claim(cruiser, path_near(cruiser, player_carrier()->position())) &&
            !follow_and_claim(cruiser, path_near(cruiser, one_row_down))) {
            give_up(cruiser);
        }
    }

    Squadron_Strategy choose_strategy() override
    {
        if (enemy_ships(Kind::obj_Cruiser).empty()) {
            return strategy_without_cruisers();
        }
        // Each draw is made separately, so earlier tasks are likelier. With enough ready points
        // and both requests standing, an attack comes up in about 50% of cases, the line in 25%,
        // air support in 12.5% and the defensive answer in the rest.
        if (even_chance() && carrier().Ready > attack_reserve) {
            return Attack;
        }
        if (wants_advancing_line() && even_chance()) {
            return Advancing_Line;
        }
        if (wants_air_support() && even_chance()) {
            return Air_Support;
        }
        return response_to_aircraft().value_or(Defense_Grid);
    }

    Squadron_Strategy strategy_without_cruisers() const
    {
        if (sudden_death() || can_afford_big_attack()) {
            return Attack;
        }
        if (wants_raid()) {
            return Bomber_Raid;
        }
        return has_no_air_defence() ? Defense_Grid : Attack;
    }

    bool even_chance() { return game.random.real(0, 100) > 50; }

    Sizing_Rules own_sizing() const override { return sizing; }
};

} // namespace

std::unique_ptr<Level_Script> scr_2_5_AI(AI& driver)
{
    return std::make_unique<Level_2_5>(driver);
}

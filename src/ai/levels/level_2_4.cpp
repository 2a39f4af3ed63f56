/*
 * Ships are addressed by number, each with its own post or lane, and the state of ship 4 decides
 * which posts apply. The forward ships are ordered before the rear patrol, so they have first call
 * on the turn. The flagship gets no move here, but asks for air support on each manoeuvre while it
 * is afloat. Aircraft attack only when the enemy is readier than the player.
 */
#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "campaign/level_record.hpp"

namespace {

constexpr int sentry = 1;
constexpr int rear_patrol = 2;
constexpr int forward_patrol = 3;
constexpr int flagship = 4;

constexpr int launch_levy = 1;
constexpr auto sizing = std::to_array<Sizing_Rule>({
    {.strategy = Squadron_Strategy::Defense_Grid, .fighter_percent = 80},
});

/// Two patrols and a sentry guard the choke point. On Hard a flagship joins them, and its loss makes the
/// forward ships fall back on their carrier.
class Level_2_4 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    static constexpr Patrol_Lane forward_lane{.row = 5, .left_column = 2, .right_column = 5};
    static constexpr Patrol_Lane rear_lane{.row = 3, .left_column = 2, .right_column = 5};

    void manoeuvre() override
    {
        aim_at_northernmost_ship();
        if (has_lost_flagship()) {
            try_moves(level_ships({forward_patrol}), {near({2, 2})});
            try_moves(level_ships({sentry}), {near({4, 2})});
        } else {
            if (obj_Ships* ship = level_ship(forward_patrol)) {
                patrol(*ship, forward_lane);
            }
            try_moves(level_ships({sentry}), {near({4, 4})});
        }
        if (obj_Ships* ship = level_ship(rear_patrol)) {
            patrol(*ship, rear_lane);
        }
        if (const obj_Ships* ship = level_ship(flagship)) {
            driver.scr_AI_Request_Air_Support(*ship);
        }
    }

    bool has_lost_flagship() const
    {
        // A missing ship 4 alone proves nothing, as the fleet may never have had one. With three
        // rows in the table this is false from the start. With four it turns true once the
        // flagship is gone.
        return game.current_level().Ships.size() >= flagship && level_ship(flagship) == nullptr;
    }

    Squadron_Strategy choose_strategy() override { return is_readier_than_player() ? Attack : Defense_Grid; }

    void order_aircraft(Squadron_Strategy strategy) override
    {
        // The point is taken before the squadron is ordered, so the order sees the lower figure: 5
        // ready points become 4.
        carrier().Ready -= launch_levy;
        Early_Script::order_aircraft(strategy);
    }

    Sizing_Rules own_sizing() const override { return sizing; }
};

} // namespace

std::unique_ptr<Level_Script> scr_2_4_AI(AI& driver)
{
    return std::make_unique<Level_2_4>(driver);
}

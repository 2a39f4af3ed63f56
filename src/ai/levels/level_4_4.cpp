/*
 * Orders the fleet by kind of ship instead of by ship number, so losses need no special handling.
 * Submarines are submerged before any moves are offered, then the kinds get their turn from
 * submarines to cruisers. Air strategy rests on the driver's Air_Attack flag alone.
 */
#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "ai/strike_planning.hpp"
#include "ai/submarine_rules.hpp"
#include "units/ships/submarine.hpp"

namespace {

/// The grand fleet comes on in four groups, led by submarines that never surface under the player's guns.
class Level_4_4 : public Late_Script {
public:
    explicit Level_4_4(AI& driver) : Late_Script(driver, Requests::Last_A_Turn) {}

private:
    void manoeuvre() override
    {
        submerge_submarines();
        // The scoring in opportunity.cpp measures a submarine by its Surface_Range, not by gun
        // slots.
        try_moves(enemy_ships(Kind::obj_Sub), {opportunity, toward(player_carrier())});
        try_moves(enemy_ships(Kind::obj_Battleship), {opportunity, down});
        try_moves(enemy_ships(Kind::obj_Destroyer), {opportunity, down});
        try_moves(enemy_ships(Kind::obj_Cruiser), {leave_harbour(1)});
    }

    void prepare_launch() override
    {
        for (obj_Sub& sub : game.all<obj_Sub>()) {
            scr_AI_Stealth_Sub(sub);
        }
        plan_multi_target_strike(driver);
    }

    Squadron_Strategy choose_strategy() override { return driver.Air_Attack ? Attack : Defense_Grid; }
};

} // namespace

std::unique_ptr<Level_Script> scr_4_4_AI(AI& driver)
{
    return std::make_unique<Level_4_4>(driver);
}

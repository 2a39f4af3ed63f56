/*
 * Each manoeuvre first aims the raid, then sends one destroyer toward the player's carrier. The
 * launch then weighs the carrier's ready points against the wish for a raid.
 */
#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

constexpr double least_ready_for_attack = 6;

/// Anti-aircraft destroyers close on the player's carrier, while bombers raid the nearest ship.
class Level_2_1 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    void manoeuvre() override
    {
        if (const obj_Ships* ship = scr_AI_Northernmost_Ship(game)) {
            driver.Raid_Target = ship->position();
        }
        avoid_claimed_quads();
        try_moves(enemy_ships(Kind::obj_Destroyer), {toward(player_carrier())});
    }

    Squadron_Strategy choose_strategy() override
    {
        // With 5 ready points and no attack squadron out, this is a raid. With one already out,
        // only wants_raid can still prevent an attack.
        const bool too_weak_to_attack =
            carrier().Ready < least_ready_for_attack && !carrier().Attack_Squad_Deployed;
        return too_weak_to_attack || wants_raid() ? Bomber_Raid : Attack;
    }
};

} // namespace

std::unique_ptr<Level_Script> scr_2_1_AI(AI& driver)
{
    return std::make_unique<Level_2_1>(driver);
}

#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// Two destroyers charge the player's carrier, and get air support once they are close to the player's half.
class Level_1_4 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    void manoeuvre() override
    {
        const Ships destroyers = enemy_ships(Kind::obj_Destroyer);
        avoid_claimed_quads();
        try_moves(destroyers, {toward(player_carrier()), down});
        support_when_advanced(destroyers);
    }

    Squadron_Strategy choose_strategy() override
    {
        if (sudden_death() || can_afford_big_attack()) {
            return Attack;
        }
        if (wants_air_support()) {
            return Air_Support;
        }
        return wants_raid() ? Bomber_Raid : Defense_Grid;
    }
};

} // namespace

std::unique_ptr<Level_Script> scr_1_4_AI(AI& driver)
{
    return std::make_unique<Level_1_4>(driver);
}

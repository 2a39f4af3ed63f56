#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

constexpr int artillery = 1;
constexpr int escort = 2;
constexpr double attack_reserve = 4;

/// An artillery ship and its escort look for firing positions. Bombers raid for as long as it is afloat.
class Level_2_2 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    bool acts_now() const override
    {
        return game.phase() != Battle_Phase::Tactical || !scr_AI_Anyone_Moving(game);
    }

    void manoeuvre() override
    {
        try_moves(level_ships({artillery, escort}), {opportunity, toward(player_carrier())});
        if (!aim_at_northernmost_ship() && player_carrier() != nullptr) {
            driver.Raid_Target = player_carrier()->position();
        }
    }

    // No intruder draws the raid away from its aim point.
    void watch_for_attack() override {}

    Squadron_Strategy choose_strategy() override
    {
        if (level_ship(artillery) != nullptr) {
            return Bomber_Raid;
        }
        return carrier().Ready > attack_reserve ? Attack : Defense_Grid;
    }
};

} // namespace

std::unique_ptr<Level_Script> scr_2_2_AI(AI& driver)
{
    return std::make_unique<Level_2_2>(driver);
}

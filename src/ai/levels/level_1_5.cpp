#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "units/ships/tank.hpp"

#include <limits>

namespace {

constexpr Point beyond_the_road{xQuad_Center(1), -100};
constexpr Quad start_of_the_road{1, 1};
constexpr Quad players_shore{2, 10};

constexpr Bomber_Threshold always = at_least(std::numeric_limits<double>::lowest());
constexpr std::array bombers{always, above(9), above(12)};
constexpr auto sizing = std::to_array<Sizing_Rule>({
    {.strategy = Squadron_Strategy::Attack, .bombers = bombers, .fighter_percent = 70},
});

/// A tank drives down the coast road to shell the player's carrier, and another comes for each one lost.
/// Every squadron has a bomber, even if it must be bought on credit.
class Level_1_5 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    void manoeuvre() override
    {
        if (game.any<obj_Tank>()) {
            try_moves(enemy_ships(Kind::obj_Tank), {drive_to_the_shore});
        } else {
            send_in_tank(beyond_the_road, start_of_the_road, 1);
        }
        aim_at_northernmost_ship();
        pass();
    }

    static bool drive_to_the_shore(obj_Ships& tank)
    {
        return scr_AI_Send_Ship_Direct(tank, center_of(players_shore), Steps::Eight_Way);
    }

    Squadron_Strategy choose_strategy() override { return Attack; }
    Sizing_Rules own_sizing() const override { return sizing; }
};

} // namespace

std::unique_ptr<Level_Script> scr_1_5_AI(AI& driver)
{
    return std::make_unique<Level_1_5>(driver);
}

/*
 * Each run sends the destroyer along a fixed lane in row 5, between columns 1 and 6, and aircraft
 * go up as a token squadron with a strategy of the level's own.
 */
#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// A lone destroyer patrols from shore to shore.
class Level_1_2 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    static constexpr Patrol_Lane lane{.row = 5, .left_column = 1, .right_column = 6};

    bool acts_now() const override { return game.phase() != Battle_Phase::Squadron; }

    void manoeuvre() override
    {
        for (obj_Ships* destroyer : enemy_ships(Kind::obj_Destroyer)) {
            patrol(*destroyer, lane);
        }
    }

    // The carrier's own flag holds back the launch until a squadron is to be chosen.
    bool may_launch() const override { return carrier().Choose_A_Squad; }
    Squadron_Strategy choose_strategy() override { return Defense_1_2; }
    void order_aircraft(Squadron_Strategy strategy) override { order_token_squadron(carrier(), strategy); }
};

} // namespace

std::unique_ptr<Level_Script> scr_1_2_AI(AI& driver)
{
    return std::make_unique<Level_1_2>(driver);
}

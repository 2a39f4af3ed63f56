#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "ai/strike_planning.hpp"

namespace {

/// The fleet leaves harbour and waits for the player to come. Aircraft strike the player's carrier or, if
/// there is no safe way to it, the best target that has one.
class Level_4_3 : public Late_Script {
public:
    explicit Level_4_3(AI& driver) : Late_Script(driver, Requests::Last_A_Turn) {}

private:
    void manoeuvre() override
    {
        const Ships battleships = level_ships({5, 6});
        const Ships cruisers = level_ships({1, 2, 3, 4});
        const Ships eastern_destroyers = level_ships({7, 8});
        const Ships harbour_destroyers = level_ships({9, 10});

        try_moves(battleships, {leave_harbour(2)});
        try_moves(cruisers, {opportunity});
        try_moves(eastern_destroyers, {down});
        try_moves(harbour_destroyers, {leave_harbour(3)});
    }

    void prepare_launch() override
    {
        const Object* best_target = scr_AI_Squadron_Targeting(driver);
        driver.Air_Attack = scr_Randomize_Attack_Approach(driver);
        if (!driver.Air_Attack) {
            driver.Air_Attack = scr_AI_Squadron_Target_Path(driver, carrier().Full_Take_Off, best_target);
        }
    }

    Squadron_Strategy choose_strategy() override { return driver.Air_Attack ? Attack : Defense_Grid; }
};

} // namespace

std::unique_ptr<Level_Script> scr_4_3_AI(AI& driver)
{
    return std::make_unique<Level_4_3>(driver);
}

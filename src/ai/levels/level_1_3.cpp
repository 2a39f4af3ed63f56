/*
 * The ships get no orders: each manoeuvre passes the turn, then lets ship 2 call for support if it
 * has advanced, and each launch is a token attack squadron.
 */
#include "ai/early_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// The blockade holds still.
class Level_1_3 : public Early_Script {
public:
    using Early_Script::Early_Script;

private:
    void manoeuvre() override
    {
        pass();
        support_when_advanced(level_ships({2}));
    }

    Squadron_Strategy choose_strategy() override { return Attack; }
    void order_aircraft(Squadron_Strategy strategy) override { order_token_squadron(carrier(), strategy); }
};

} // namespace

std::unique_ptr<Level_Script> scr_1_3_AI(AI& driver)
{
    return std::make_unique<Level_1_3>(driver);
}

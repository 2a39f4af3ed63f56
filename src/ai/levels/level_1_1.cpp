#include "ai/level_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// The outpost has neither ships nor aircraft, and leaves every turn to the player.
class Level_1_1 : public Level_Script {
public:
    using Level_Script::Level_Script;

private:
    void run() override
    {
        if (game.phase() == Battle_Phase::Tactical || game.phase() == Battle_Phase::Deploy) {
            rebuild_grids();
            hand_back();
        }
    }
};

} // namespace

std::unique_ptr<Level_Script> scr_1_1_AI(AI& driver)
{
    return std::make_unique<Level_1_1>(driver);
}

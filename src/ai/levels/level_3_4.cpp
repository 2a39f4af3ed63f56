#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// For two rounds the ships move only for a good shot, and the first turn without one ends their round.
/// Then they charge the player's carrier.
class Level_3_4 : public Fleet_Advance_Script {
public:
    explicit Level_3_4(AI& driver) : Fleet_Advance_Script(driver, Requests::Last_A_Round) {}

private:
    void manoeuvre() override
    {
        if (round() <= 2) {
            try_moves(level_ships({1, 2, 3, 4, 5}), {opportunity});
            draw_line_at(try_moves(enemy_ships(), {give_up}));
        } else {
            draw_line_at(try_moves(enemy_ships(), {toward(player_carrier()), give_up}));
        }
    }
};

} // namespace

std::unique_ptr<Level_Script> scr_3_4_AI(AI& driver)
{
    return std::make_unique<Level_3_4>(driver);
}

#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// The fleet holds for a round, closes in for a round, and then charges the player's carrier.
class Level_3_3 : public Fleet_Advance_Script {
public:
    explicit Level_3_3(AI& driver) : Fleet_Advance_Script(driver, Requests::Last_A_Round) {}

private:
    void manoeuvre() override
    {
        if (round() == 1) {
            pass();
        } else if (round() == 2) {
            draw_line_at(try_moves(enemy_ships(Kind::obj_Destroyer), {down, give_up}));
            try_moves(enemy_ships(Kind::obj_Cruiser), {down, give_up});
        } else {
            draw_line_at(try_moves(enemy_ships(), {toward(player_carrier()), give_up}));
        }
    }

    double attack_reserve() const override { return 5; }
};

} // namespace

std::unique_ptr<Level_Script> scr_3_3_AI(AI& driver)
{
    return std::make_unique<Level_3_3>(driver);
}

/*
 * The weaker side is judged in round 1, and that verdict gives each wing its role for the whole
 * battle. From round 2 on, the leading wing is tried first, so the other one moves only in turns
 * that it leaves over.
 */
#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// After a round's wait, the wing on the player's weaker side attacks. The other stays to meet intruders.
class Level_3_1 : public Late_Script {
public:
    explicit Level_3_1(AI& driver) : Late_Script(driver, Requests::Last_A_Round) {}

private:
    void begin_round() override
    {
        if (round() == 1) {
            west_leads = is_left_weaker();
        }
    }

    void manoeuvre() override
    {
        if (round() == 1) {
            pass();
            return;
        }
        const Ships west_wing = level_ships({4, 3, 1});
        const Ships east_wing = level_ships({6, 5, 2});
        attack_with(west_leads ? west_wing : east_wing);
        defend_with(west_leads ? east_wing : west_wing);
    }

    void attack_with(const Ships& wing)
    {
        // Ships that gave up are in this list too, so they ask for cover as well as the one that
        // moved.
        for (const obj_Ships* ship : try_moves(wing, {toward(player_carrier()), down, give_up})) {
            driver.scr_AI_Request_Air_Support(*ship);
        }
    }

    void defend_with(const Ships& wing)
    {
        // Without an intruder the wing is not tried at all, and so keeps its moves for the round.
        if (const obj_Ships* intruder = attacker()) {
            driver.scr_AI_Target_Ship_For_Bomber_Raid(intruder);
            try_moves(wing, {toward(intruder), give_up});
        }
    }

    bool west_leads = true;
};

} // namespace

std::unique_ptr<Level_Script> scr_3_1_AI(AI& driver)
{
    return std::make_unique<Level_3_1>(driver);
}

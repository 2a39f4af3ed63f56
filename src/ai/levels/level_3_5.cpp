#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

/// Six destroyers open the battle on the player's weaker side. Then all fourteen come on.
class Level_3_5 : public Fleet_Advance_Script {
public:
    explicit Level_3_5(AI& driver) : Fleet_Advance_Script(driver, Requests::Last_A_Turn) {}

private:
    void begin_round() override
    {
        Fleet_Advance_Script::begin_round();
        if (round() == 1) {
            wing = is_left_weaker() ? std::vector{7, 8, 9, 1, 2, 3} : std::vector{10, 11, 12, 4, 5, 6};
            My_Target_Left = or_player_carrier(scr_AI_West_Northernmost_Ship(game));
            My_Target_Right = or_player_carrier(scr_AI_East_Northernmost_Ship(game));
        }
    }

    void manoeuvre() override
    {
        if (round() == 1) {
            send_the_wing();
        } else {
            send_everyone();
        }
    }

    void send_the_wing()
    {
        const Object* target = (is_left_weaker() ? My_Target_Left : My_Target_Right).get();
        for (const obj_Ships* ship : try_moves(level_ships(wing), {toward(target), down, give_up})) {
            if (ship->y > y_Half) {
                driver.scr_AI_Request_Air_Support(*ship);
                driver.y_Line = ship->y;
            }
        }
    }

    // Once a ship has found no other move, the rest of this turn's ships hunt the nearest enemy too.
    void send_everyone()
    {
        const Object* target = player_carrier();
        const Object* nearest = scr_AI_Northernmost_Ship(game);
        for (obj_Ships* ship : enemy_ships()) {
            draw_line_at(try_moves({ship}, {opportunity, toward(target), down, toward(nearest)}));
            if (nearest != nullptr && scr_AI_Ship_Qualifier(*ship)) {
                target = nearest;
            }
        }
    }

    std::vector<int> wing;

    // The player's leading ship in each half as the battle opens, or else the carrier.
    Handle<const Object> My_Target_Left;
    Handle<const Object> My_Target_Right;
};

} // namespace

std::unique_ptr<Level_Script> scr_3_5_AI(AI& driver)
{
    return std::make_unique<Level_3_5>(driver);
}

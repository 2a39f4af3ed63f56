/*
 * A target is fixed at the start of each round and the cruisers steer by it, trying the eastern
 * ones first. Those that move ask for air support, and such requests, along with raids and ready
 * points, decide the launch. The destroyer is tried before the cruisers when a player's ship nears
 * the carrier, and after them for a good shot.
 */
#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"

namespace {

constexpr int interceptor = 6;
constexpr int carrier_hunt_round = 5;
constexpr double most_ready_for_support = 6;
constexpr double attack_reserve = 8;

/// A line of cruisers hunts the player's leading ship, and later the carrier. A destroyer stays behind to
/// intercept whatever slips past.
class Level_3_2 : public Late_Script {
public:
    explicit Level_3_2(AI& driver) : Late_Script(driver, Requests::Last_A_Round) {}

private:
    void begin_round() override
    {
        // Rounds 1 to 4 take the northernmost ship, or the carrier if there is none. From round 5
        // on it is the carrier alone.
        My_Target = round() < carrier_hunt_round ? or_player_carrier(scr_AI_Northernmost_Ship(game))
                                                 : player_carrier();
    }

    void manoeuvre() override
    {
        const Object* target = My_Target.get();
        if (scr_AI_Player_Ship_Nearing_Carrier(game) != nullptr) {
            try_moves(level_ships({interceptor}), {toward(target)});
        }
        if (round() == 1) {
            pass();
        } else {
            const Ships cruisers_east_to_west = level_ships({5, 4, 3});
            try_moves(cruisers_east_to_west,
                      {under_air_cover(toward(target)), under_air_cover(down), give_up});
        }
        try_moves(level_ships({interceptor}), {opportunity});
    }

    // Wraps a move so that only a success asks for support. The inner move is copied into the
    // result, since the original may be a temporary that is gone when the wrapper runs.
    Move under_air_cover(const Move& move)
    {
        return [this, move](obj_Ships& ship) {
            const bool has_moved = move(ship);
            if (has_moved) {
                driver.scr_AI_Request_Air_Support(ship);
            }
            return has_moved;
        };
    }

    void observe() override { scr_Are_We_Being_Attacked(driver, carrier()); }

    Squadron_Strategy choose_strategy() override
    {
        if (sudden_death()) {
            return Attack;
        }
        if (round() == 1) {
            return Defense_Grid;
        }
        if (driver.Bomber_Raid_Request) {
            return driver.Ship_Requests_Air_Support ? Bomber_Raid_And_Air_Support : Bomber_Raid;
        }
        // The two limits leave a gap: with 7 or 8 ready points neither support nor an attack is
        // chosen, and the carrier answers intruders or defends. With 9 and a planned approach it
        // attacks, even if a ship has asked for support.
        if (driver.Ship_Requests_Air_Support && carrier().Ready <= most_ready_for_support) {
            return Air_Support;
        }
        if (driver.Air_Attack && carrier().Ready > attack_reserve) {
            return Attack;
        }
        return response_to_aircraft().value_or(Defense_Grid);
    }

    Handle<const Object> My_Target; ///< Chosen once a round: if it sinks, the cruisers just press on south.
};

} // namespace

std::unique_ptr<Level_Script> scr_3_2_AI(AI& driver)
{
    return std::make_unique<Level_3_2>(driver);
}

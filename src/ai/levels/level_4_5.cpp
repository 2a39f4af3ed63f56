/*
 * Feeds tanks into the battle along a fixed table of roads and sends aircraft out alongside them.
 * A flag for each road, cleared when a round begins, limits that road to one tank in the round
 * however often manoeuvre runs. New tanks join the others in the move list at once, but those from
 * roads that wait are held back by Move_Available until the tanks are next made ready.
 */
#include "ai/enemy_squadron.hpp"
#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "ai/strike_planning.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/installations.hpp"
#include "units/ships/tank.hpp"

#include <algorithm>

namespace {

struct Road {
    Point from;
    Quad entry;
    Kind air_defence; ///< One tank in three carries this in place of a long gun.
    bool waits_a_round = false;
    bool opens_without_power = false;
};

// The order here fixes each road's index in Tank_Created and the order in which reinforcements are
// sent.
constexpr auto roads = std::to_array<Road>({
    {.from = {812, -100}, .entry = {6, 1}, .air_defence = Kind::obj_SAM, .waits_a_round = true},
    {.from = {812, 402}, .entry = {6, 4}, .air_defence = Kind::obj_SAM},
    {.from = {62, -114}, .entry = {1, 1}, .air_defence = Kind::obj_AA_Gun, .opens_without_power = true},
});

constexpr double entry_clearance = 10;
constexpr int moves_for_each_tank = 2;
constexpr double most_ready_points = 10;
constexpr int airfield_patrol = 5;

/// The capital. Its battleships lie at anchor while tanks roll in, one a round by each open road, and its
/// airfield sends a strike and a patrol every round.
class Level_4_5 : public Late_Script {
public:
    explicit Level_4_5(AI& driver) : Late_Script(driver, Requests::Last_A_Turn) {}

private:
    void begin_round() override
    {
        ready_the_tanks();
        Tank_Created = {};
    }

    void manoeuvre() override
    {
        // Once the turn is due to end, no tank may be brought in or moved.
        if (turns().Waiting_For_Turn_To_End) {
            return;
        }
        for (std::size_t index = 0; index < roads.size(); ++index) {
            // A blocked road keeps its flag false, so it can be tried again later in the same
            // round.
            if (!Tank_Created[index] && is_open(roads[index])) {
                reinforce_by(roads[index]);
                Tank_Created[index] = true;
            }
        }
        try_moves(enemy_ships(Kind::obj_Tank), {opportunity, down});
    }

    // A tank within 10 pixels of the entry's centre, the limit included, closes the road, so that
    // arrivals do not pile up on one spot.
    bool is_open(const Road& road) const
    {
        for (const obj_Tank& tank : game.all<obj_Tank>()) {
            if (distance(tank.position(), center_of(road.entry)) <= entry_clearance) {
                return false;
            }
        }
        // Roads without the power condition pass here at once. The third road opens only when no
        // power plant is left.
        return !road.opens_without_power || !game.any<obj_Power_Plant>();
    }

    void reinforce_by(const Road& road)
    {
        obj_Tank& tank = send_in_tank(road.from, road.entry, moves_for_each_tank);
        tank.fit_gun(0, game.random.choose({Kind::obj_Distance_Cannon, Kind::obj_Rocket, road.air_defence}));
        tank.Move_Available = !road.waits_a_round;
    }

    void ready_the_tanks()
    {
        for (obj_Tank& tank : game.all<obj_Tank>()) {
            tank.Move_Available = true;
        }
    }

    void prepare_launch() override { plan_multi_target_strike(driver); }

    void launch() override
    {
        // Caps the points before the ordinary launch uses the carrier: 14 becomes 10, while 6
        // stays 6.
        carrier().Ready = std::min(carrier().Ready, most_ready_points);
        Late_Script::launch();
        scr_AI_Deploy_Airport_Defense(carrier(), airfield_patrol);
        // Tanks that came by a waiting road are released here, after the launch.
        ready_the_tanks();
    }

    std::array<bool, roads.size()> Tank_Created{}; ///< In this round, by each road.
};

} // namespace

std::unique_ptr<Level_Script> scr_4_5_AI(AI& driver)
{
    return std::make_unique<Level_4_5>(driver);
}

/*
 * Directs a fleet whose ships are addressed by their numbers in the level. Orders depend on the
 * round: the screen goes first, one group follows in round two, and from then on both groups move
 * with their wingmen tied to their battleships. Wingmen steer by the battleship's current
 * position, so they need no record of a formation. Air strategy is chosen apart from the ship
 * moves, from the round, the weaker side, any attacker and the driver's Air_Attack flag.
 */
#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "ai/submarine_rules.hpp"
#include "units/ships/submarine.hpp"

namespace {

// These are ship numbers for level_ship and level_ships, not counts, so they must agree with the
// numbering of the level.
struct Formation {
    int battleship;
    int east_wingman;
    int west_wingman;
};

constexpr Formation western_group{.battleship = 1, .east_wingman = 2, .west_wingman = 3};
constexpr Formation eastern_group{.battleship = 6, .east_wingman = 7, .west_wingman = 8};
constexpr int submarine = 11;
constexpr int fall_back_row = 2;

/// A screen of destroyers advances, then the group on the player's weaker side, then both battleships with
/// their wingmen. All the while a submarine stalks the player's carrier.
class Level_4_2 : public Late_Script {
public:
    explicit Level_4_2(AI& driver) : Late_Script(driver, Requests::Last_A_Turn) {}

private:
    void manoeuvre() override
    {
        submerge_submarines();
        if (round() == 1) {
            advance_the_screen();
        } else if (round() == 2) {
            // The weaker side picks one whole group: ships 1 to 5 if it is the left, otherwise 6
            // to 10.
            try_moves(is_left_weaker() ? level_ships({1, 2, 3, 4, 5}) : level_ships({6, 7, 8, 9, 10}),
                      {straight_down});
        } else {
            try_moves(level_ships({western_group.battleship, 5}), {straight_down});
            keep_formation(western_group);
            keep_formation(eastern_group);
            // Ships 4 and 9 also belong to the screen, so the opportunity move is offered to them
            // before the plain advance.
            try_moves(level_ships({4, 5, 9, eastern_group.battleship}), {opportunity});
            advance_the_screen();
        }
        try_moves(level_ships({submarine}), {toward(player_carrier()), down});
    }

    void advance_the_screen() { try_moves(level_ships({12, 13, 4, 9}), {straight_down}); }

    // Looks the battleship up afresh on each call, so its loss is noticed the next time orders are
    // given.
    void keep_formation(const Formation& group)
    {
        const obj_Ships* battleship = level_ship(group.battleship);
        try_moves(level_ships({group.east_wingman}), {take_station(battleship, x_Quad_Width)});
        try_moves(level_ships({group.west_wingman}), {take_station(battleship, -x_Quad_Width)});
    }

    // A wingman that has lost its battleship falls back toward its own carrier.
    static Move take_station(const obj_Ships* battleship, double abeam)
    {
        // The move holds a bare pointer to the battleship, so it must be used at once and not kept
        // for a later round.
        return [battleship, abeam](obj_Ships& wingman) {
            const Point station = battleship != nullptr ? battleship->position() + Point{abeam, 0}
                                                        : Point{wingman.x, yQuad_Center(fall_back_row)};
            return scr_AI_Send_Ship_Direct(wingman, station, Steps::Four_Way);
        };
    }

    void prepare_launch() override
    {
        for (obj_Sub& sub : game.all<obj_Sub>()) {
            scr_AI_Assassin_Sub(sub, player_carrier());
        }
        plan_approach();
        mark_attacker_for_raid();
    }

    // Round one ignores any attacker. Later an attacker takes precedence, and Air_Attack only
    // decides which variant of raid or plain strategy is used.
    Squadron_Strategy choose_strategy() override
    {
        if (round() == 1) {
            return is_left_weaker() ? Attack_Left : Attack_Right;
        }
        if (attacker() != nullptr) {
            return driver.Air_Attack ? Bomber_Raid_Then_Carrier : Bomber_Raid;
        }
        return driver.Air_Attack ? Attack : Defense_Grid;
    }
};

} // namespace

std::unique_ptr<Level_Script> scr_4_2_AI(AI& driver)
{
    return std::make_unique<Level_4_2>(driver);
}

/*
 * Submarines, a gun cruiser and an escort share the enemy's turns in a fixed order: vanguard,
 * raider, hunters, then escort. Each manoeuvre submerges the submarines first, and the launch
 * decides which of them surface. Those that do ask for air support, which together with raid
 * requests settles what the aircraft do. The airfield's patrol is sent after the main squadron.
 */
#include "ai/enemy_squadron.hpp"
#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "ai/path_checks.hpp"
#include "ai/submarine_rules.hpp"
#include "units/ships/submarine.hpp"
#include "units/weapons/guns.hpp"

namespace {

constexpr int gun_cruiser = 2;
constexpr int raider = 5; ///< The submarine that goes for the carrier.
constexpr int escort = 6; ///< A cruiser, on Hard only.

constexpr Quad escort_station{3, 4};
constexpr double southern_limit_of_hunt = 900;
constexpr int airfield_patrol = 3;

constexpr std::array support_bombers{at_least(4), at_least(7)};
constexpr auto sizing = std::to_array<Sizing_Rule>({
    {.strategy = Squadron_Strategy::Air_Support,
     .bombers = support_bombers,
     .fighter_percent = 100,
     .free_fighters = true},
    {.strategy = Squadron_Strategy::Bomber_Raid_And_Air_Support, .bombers = raid_bombers},
});

const obj_Guns* northernmost_player_gun(const Game& game, Kind kind)
{
    const obj_Guns* found = nullptr;
    for (const obj_Guns& gun : game.all<obj_Guns>()) {
        // The limit stands in for a height until a first gun is found, so guns at 900 or further
        // south are left alone. Of guns at 950, 700 and 640, the one at 640 wins. Between equals
        // the first one met is kept.
        if (gun.kind() == kind && gun.Player_Side == Side::Player1 &&
            gun.y < (found != nullptr ? found->y : southern_limit_of_hunt)) {
            found = &gun;
        }
    }
    return found;
}

/// One submarine makes for the player's carrier while the others hunt the long guns, and aircraft cover any
/// that surface. The airfield keeps a patrol of its own.
class Level_3_6 : public Late_Script {
public:
    explicit Level_3_6(AI& driver) : Late_Script(driver, Requests::Last_A_Turn) {}

private:
    void manoeuvre() override
    {
        submerge_submarines();
        send_the_vanguard();
        try_moves(level_ships({raider}), {toward(player_carrier())});
        // This list takes in every enemy submarine, so a raider that found no way to the carrier
        // is tried again here if it may still move.
        const Ships hunters = try_moves(enemy_ships(Kind::obj_Sub), {toward(hunt_target())});
        escort_hunters(hunters);
    }

    void send_the_vanguard()
    {
        const Ships vanguard = level_ships({raider, escort});
        if (round() <= 2) {
            // The gun cruiser has no orders in the first two rounds.
            try_moves(vanguard, {down});
        } else if (vanguard.empty()) {
            // With both vanguard ships lost, the gun cruiser takes over their charge, and still
            // moves down if no way to the carrier is found.
            try_moves(level_ships({gun_cruiser}), {toward(player_carrier()), down});
        } else {
            try_moves(vanguard, {toward(player_carrier())});
            try_moves(level_ships({gun_cruiser}), {down});
        }
    }

    const Object* hunt_target() const
    {
        // The kind outranks the position: a rocket is chosen even if a distance cannon lies
        // further north.
        for (const Kind kind : {Kind::obj_Rocket, Kind::obj_Distance_Cannon}) {
            if (const obj_Guns* gun = northernmost_player_gun(game, kind)) {
                return gun;
            }
        }
        return player_carrier();
    }

    void escort_hunters(const Ships& hunters)
    {
        // Empty means that no submarine was free to move, so the escort goes to its station
        // instead of following.
        if (hunters.empty()) {
            try_moves(level_ships({escort}), {near(escort_station, Steps::Eight_Way)});
            return;
        }
        Point pack = hunters.front()->position();
        for (const obj_Ships* sub : hunters) {
            // Each step goes halfway to the next submarine, so later ones weigh more. Heights of
            // 200, 400 and 600 give 200, then 300, then 450. A lone submarine gives its own
            // position.
            pack = (pack + sub->position()) * 0.5;
        }
        // Builds the same move for whichever grid it is given. The grid is held by reference and
        // belongs to the driver's planning grids, while the meeting point is copied.
        const auto join_on = [pack](const Motion_Grid& grid) {
            return [pack, &grid](obj_Ships& ship) {
                return follow(ship, scr_Check_Around_For_Path(freed_under(ship, grid), ship.position(), pack,
                                                              Steps::Eight_Way));
            };
        };
        try_moves(level_ships({escort}),
                  {join_on(grids().Surface_Coverage), join_on(grids().Surface_Movement)});
    }

    void observe() override
    {
        Late_Script::observe();
        driver.scr_AI_Target_Ship_For_Bomber_Raid(attacker());
    }

    void prepare_launch() override
    {
        plan_approach();
        for (obj_Sub& sub : game.all<obj_Sub>()) {
            if (scr_AI_Surface_Subs(sub)) {
                driver.scr_AI_Request_Air_Support(sub);
            }
        }
        // Comes after the surfacing, so that the check sees the submarines as they will be during
        // the launch.
        driver.scr_AI_Check_Who_Needs_Air_Support();
    }

    Squadron_Strategy choose_strategy() override
    {
        // A raid alone goes on to the carrier, and a raid with a ship in need covers both tasks.
        // With no request at all, the aircraft are free to attack.
        if (driver.Bomber_Raid_Request) {
            return driver.Ship_Requests_Air_Support ? Bomber_Raid_And_Air_Support : Bomber_Raid_Then_Carrier;
        }
        return driver.Ship_Requests_Air_Support ? Air_Support : Attack;
    }

    void launch() override
    {
        Late_Script::launch();
        scr_AI_Deploy_Airport_Defense(carrier(), airfield_patrol);
    }

    Sizing_Rules own_sizing() const override { return sizing; }
};

} // namespace

std::unique_ptr<Level_Script> scr_3_6_AI(AI& driver)
{
    return std::make_unique<Level_3_6>(driver);
}

#pragma once

#include "ai/grids.hpp"
#include "ai/path_recorder.hpp"
#include "core/game.hpp"
#include "core/screen.hpp"

#include <memory>
#include <optional>
#include <vector>

class Level_Script;
class obj_Ships;
class obj_Tutorial_Popup;

struct Roster_Row {
    Handle<obj_Ships> ship;
    int scrap_value = 0;
    bool alive = true;
    bool support_request = false; ///< Only enemy ships ask for air support.
};

/// One side's ships in the order of their registration. A sunk ship keeps its row.
using Ship_Roster = std::vector<Roster_Row>;

/// The enemy's brain for one battle. Whenever its timer finds the board at rest, it runs the level's
/// script once. It also keeps what the scripts leave for the enemy's squadrons.
class AI : public obj_Battle {
public:
    AI();
    ~AI() override;

    Ship_Roster Player_Ships;
    Ship_Roster Enemy_Ships;

    bool running = true; ///< Until the battle is decided.
    bool New_Round = true;

    /// Made by the script's first run in a tactical phase.
    std::optional<AI_Grids> grids;

    /// The grids, which are made now if there are none yet.
    AI_Grids& planning_grids() { return grids ? *grids : grids.emplace(); }

    Point Raid_Target{UI_x(0.5), UI_y(0.95)}; ///< Where bomber raids aim.
    bool Bomber_Raid_Request = false;
    bool Ship_Requests_Air_Support = false;
    double y_Line = UI_y(0.3); ///< The first sweep of an advancing line.

    /// The planned route of the next attack. Without one, an attack flies a fixed plan.
    std::optional<Path> Air_Attack;

    /// The legs of a strike on two or three targets, with the return flight last.
    std::vector<Strike_Leg> Strike_Legs;

    /// Arms the timer: the script runs in `frames`, or later if a ship is then still moving.
    void run_in(int frames) { alarm[run_alarm] = frames; }

    /// Adds the ship to its side's roster and gives its row, which is its `AI_Index`.
    int enlist(obj_Ships& ship);
    void report_sunk(const obj_Ships& ship);

    void set_support_request(const obj_Ships& ship, bool wanted);
    void scr_AI_Request_Air_Support(const obj_Ships& ship);
    void scr_AI_Check_Who_Needs_Air_Support();
    void scr_AI_Target_Ship_For_Bomber_Raid(const Object* unit);
    void scr_AI_Remove_Targets_From_Players_Ships_And_Air_Support_Requests();

private:
    static constexpr int run_alarm = 0;

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;

    void point_out_the_blockade();
    Ship_Roster& roster_of(const obj_Ships& ship);
    Roster_Row* row_of(const obj_Ships& ship); ///< Null until the ship has enlisted.

    bool on = true;
    std::unique_ptr<Level_Script> script;
    Handle<obj_Tutorial_Popup> Popup1;
};

/// Whether any ship is under way, or has been given a move that it has yet to sail.
bool scr_AI_Anyone_Moving(const Game& game);

/// The enemy has chosen its move, or passes.
void scr_AI_Turn_End(Game& game);

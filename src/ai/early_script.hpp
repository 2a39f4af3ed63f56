#pragma once

#include "ai/level_script.hpp"

/// A plan of worlds 1 and 2, the same in every round. The whole of it runs in every phase but the live one:
/// after the tactical phase no ship has a move left, so then it only renews requests and aim points.
class Early_Script : public Level_Script {
public:
    using Level_Script::Level_Script;

    void run() final;

protected:
    virtual bool acts_now() const { return true; }
    virtual void manoeuvre() = 0;

    // The launch.
    virtual void watch_for_attack() { scr_Are_We_Being_Attacked(driver, carrier()); }
    virtual bool may_launch() const { return !carrier().Deploying_Squadron; }
    virtual Squadron_Strategy choose_strategy() = 0;
    virtual void order_aircraft(Squadron_Strategy strategy);

    /// Keeps this run's moves off the quadrants that other ships are bound for.
    void avoid_claimed_quads();

    struct Patrol_Lane {
        int row;
        int left_column;
        int right_column;
    };

    /// Sweeps the lane from end to end, if the ship may move, and hands the turn back.
    void patrol(obj_Ships& ship, const Patrol_Lane& lane);

    /// Aims raids at the player's northernmost ship, the newest on a tie. Says whether there is one.
    bool aim_at_northernmost_ship();

    /// Each of the ships asks for air support for as long as it is close to the player's half.
    void support_when_advanced(const Ships& ships);

    /// A lone ship asks for air support, and several for an advancing line just ahead of them.
    void call_for_air_cover(const Ships& ships);

    // Whether a squadron is called for, and none of its kind is in the air.
    bool can_afford_big_attack() const;
    bool wants_air_support() const;
    bool wants_raid() const;
    bool wants_advancing_line() const;
    bool has_no_air_defence() const;

    bool is_readier_than_player() const;
};

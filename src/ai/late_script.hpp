#pragma once

#include "ai/level_script.hpp"

/// A plan of worlds 3 and 4, which unfolds round by round. It manoeuvres in the tactical phase, and launches
/// once in the deploy phase, on the grids that its last manoeuvre left.
class Late_Script : public Level_Script {
public:
    void run() final;

protected:
    /// How long requests for raids and air support stand.
    enum class Requests : std::uint8_t {
        Last_A_Round,
        Last_A_Turn, ///< Such a plan also manoeuvres only while every ship is at rest.
    };

    Late_Script(AI& driver, Requests requests) : Level_Script(driver), requests(requests) {}

    virtual void begin_round() {}
    virtual void manoeuvre() = 0;

    /// On every run, whatever the phase, between the manoeuvre and the launch.
    virtual void observe() { scr_AI_Is_Player_Attacking_With_Planes(carrier()); }

    // The deploy phase.
    virtual void prepare_launch() { plan_approach(); }
    virtual Squadron_Strategy choose_strategy() { return Attack; }
    virtual void launch();

    /// The player's northernmost ship in the enemy's half, or null.
    const obj_Ships* attacker() const { return scr_AI_Northernmost_Attacking_Ship(game); }

    /// The player's carrier stands in where there is no ship to go for.
    const Object* or_player_carrier(const Object* ship) const
    {
        return ship != nullptr ? ship : player_carrier();
    }

    bool is_left_weaker() const { return grids().scr_Which_Side_Weaker() == Board_Half::Left; }

    /// Asks for a raid on the attacker, aimed at wherever that ship is when the squadron is launched.
    void mark_attacker_for_raid();

    /// Moves the advancing line to the height of the last of the ships, if there is any.
    void draw_line_at(const Ships& ships);

    void submerge_submarines();

    /// Down the board until the ship is past that row. From there it takes opportunities against attackers.
    Move leave_harbour(int last_row) const;

private:
    void run_tactical_phase();

    Requests requests;
    Handle<const Object> Air_Target;
};

/// The air war of a massed fleet: a screen in round 1, a line ahead of the ships in round 2, then strikes.
class Fleet_Advance_Script : public Late_Script {
protected:
    using Late_Script::Late_Script;

    void begin_round() override { driver.y_Line = UI_y(0.5); }
    void observe() override;
    Squadron_Strategy choose_strategy() override;

    /// An attack on the player's carrier waits for more ready points than this.
    virtual double attack_reserve() const { return 8; }
};

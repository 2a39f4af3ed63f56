#pragma once

#include "support/game_rig.hpp"

#include <string>

/// A game with the real renderer attached, whose pictures go to files that start with `prefix`.
class Studio : public Game_Rig {
public:
    explicit Studio(std::string prefix) : Game_Rig({.pictures = true}), prefix(std::move(prefix)) {}

    /// Lets fades and counters run for so many frames first.
    void shoot(const std::string& name, int settling_frames = 30)
    {
        step(settling_frames);
        screenshot(prefix + name + ".png");
    }

private:
    std::string prefix;
};

/// The top rank with every technology, some of every gun and power-up, and resources of four digits.
void make_veteran(Game& game);

/// As in the game's own names: "2-4".
std::string number_of(const Level_Record& level);

// The chapters of the album.

void shoot_title(const std::string& prefix);
void shoot_chart(const std::string& prefix);
void shoot_messages(const std::string& prefix);
void shoot_arms_race(const std::string& prefix);
void shoot_results(const std::string& prefix);
void shoot_win_screen(const std::string& prefix);
void shoot_setup(const std::string& prefix);
void shoot_phases(const std::string& prefix);
void shoot_power_ups(const std::string& prefix);
void shoot_fights(const std::string& prefix);

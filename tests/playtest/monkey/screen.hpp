/*
 * Lists the screens that the playtest tells apart, with a printable name for each.
 */
#pragma once

#include <array>
#include <cstdint>

class Game;

/// What a player would say is on the screen.
enum class Screen : std::uint8_t {
    Hand_Over,
    Title,
    Options,
    Mission_Control,
    Setup,
    Live,
    Tactical,
    Squadron,
    Deploy,
    Surrender,
    Battle_End,
    Results,
    Arms_Race,
    Level_Up,
    Hint,
    Message,
    Win,
};

// Indexed by the value of a Screen, so both lists must keep one order: Setup is 4, and so is the
// place of "setup".
inline constexpr std::array screen_names{
    "hand-over", "title",    "options", "mission control", "setup",        "live",
    "tactical",  "squadron", "deploy",  "surrender",       "battle's end", "results",
    "arms race", "level-up", "hint",    "message",         "win",
};

Screen screen_shown(const Game& game);

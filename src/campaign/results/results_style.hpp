#pragma once

#include "core/data/campaign_tables.hpp"
#include "core/screen.hpp"
#include "core/ui/style.hpp"

// The layers of the results, all in front of the battle that runs on underneath, and of its smoke.
inline constexpr double results_depth = -200;
inline constexpr double results_piece_depth = -201;
inline constexpr double results_effect_depth = -202;
inline constexpr double results_counter_depth = -203;

// Where the counters stand. A won mission fills three rows, every other outcome only the middle of the box.
inline constexpr Point mission_scrap_place{510, 410};
inline constexpr Point mission_oil_place{510, 500};
inline constexpr Point mission_exp_place{510, 590};
inline constexpr Point single_reward_place{525, 590};
inline constexpr Point power_up_prize_place{525, 720};

// Where the one gun of a consolation or of a third star comes to rest.
inline constexpr Point consolation_gun_place{UI_x(0.7), single_reward_place.y + UI_y(0.15)};
inline constexpr Point third_star_gun_place{UI_x(0.5), UI_y(0.7)};

/// Where the n-th gun salvaged from the wrecks comes to rest, counted from 0.
constexpr Point gun_slot_place(int slot)
{
    constexpr int slots_to_a_row = 4;
    const int column = slot % slots_to_a_row + 1;
    const int row = slot / slots_to_a_row;
    return {UI_x(0.05) + column * UI_x(0.18), UI_y(0.65) + row * UI_y(0.1)};
}

/// The icon of what a counter counts stands this far to its left.
inline constexpr Point caption_icon_offset{-140, 0};

/// Centred on `at`, over a black shadow.
void draw_shadowed_text(Canvas& canvas, std::string_view text, Point at, const Text_Style& style);

/// A row of the box that names what stands at `counted`, to the left of its icon.
void draw_caption(Canvas& canvas, std::string_view text, Point counted, double alpha);

/// The name and the icon of scrap, oil or experience, to the left of its counter.
void draw_reward_caption(Canvas& canvas, Reward_Kind kind, Point counter, double alpha);

/*
 * Builds the list of figures for a technology's popup and lays it out as bars and numbers.
 * stats_of picks a builder by kind, and each entry carries its current value and, where upgrades
 * are shown to improve it, the value one level up. draw_stat_panel then works from that list
 * alone, choosing current or next by the caller's preview flags. Whether an entry has a bar
 * maximum decides both its shape and how much of a column it takes.
 */
#include "hub/arms_race/stat_panel.hpp"

#include "core/data/unit_types.hpp"
#include "core/player_records.hpp"
#include "core/ui/plate.hpp"
#include "core/ui/style.hpp"

#include <algorithm>
#include <string>

namespace {

using enum Kind;

constexpr Size bar_size{UI_y(0.06), UI_y(0.15)};
constexpr double bar_bottom = UI_y(0.575);
constexpr double first_number_y = UI_y(0.455);
constexpr double number_spacing = UI_y(0.115);
constexpr double label_gap = 20;

Stat fixed(const Stat_Row& row, double value)
{
    return {row, value, std::nullopt};
}

// With shows_next false the next value is dropped, which lets one row grow for some kinds and stay
// fixed for others.
Stat growing(const Stat_Row& row, double current, double next, bool shows_next = true)
{
    return shows_next ? Stat{row, current, next} : fixed(row, current);
}

std::vector<Stat> ship_stats(Kind type, int level)
{
    const Ship_Info& ship = ship_info(type);
    // Level 0 is the ship's full_hp unchanged; each level adds hp_levelup once, so the next value
    // is one more step.
    const int HP = ship.full_hp + ship.hp_levelup * level;
    return {growing(Ship_Stat[0], HP, HP + ship.hp_levelup), fixed(Ship_Stat[1], ship.move_distance),
            fixed(Ship_Stat[2], ship.cool_down), fixed(Ship_Stat[3], ship.scrap_cost),
            fixed(Ship_Stat[4], ship.gun_slots)};
}

std::vector<Stat> gun_stats(Kind type, int level, int stock)
{
    const Gun_Info now = gun_info(type, level);
    // The next level is looked up even at the highest one; stats_of discards the result there.
    const Gun_Info next = gun_info(type, level + 1);
    const bool anti_air = type == obj_AA_Gun || type == obj_SAM;
    const bool cannon = type == obj_Deck_Gun || type == obj_Distance_Cannon;
    // Anti-air guns show their air range and the rest their surface range. The next value is an
    // air range for all of them, which is harmless because it is kept for obj_AA_Gun alone. The
    // other flags likewise pick the kinds whose figure is shown to improve.
    return {growing(Gun_Stat[0], anti_air ? now.air_range : now.surface_range, next.air_range,
                    type == obj_AA_Gun),
            growing(Gun_Stat[1], now.surface_damage, next.surface_damage, cannon),
            growing(Gun_Stat[2], now.air_damage, next.air_damage, type != obj_Distance_Cannon),
            growing(Gun_Stat[3], now.shots_per_round, next.shots_per_round, type == obj_SAM),
            fixed(Gun_Stat[4], stock)};
}

std::vector<Stat> fighter_stats(int level)
{
    // The tables are read at level + 1 whatever the level, so they need an entry one past the
    // highest level passed in. The bomber and carrier tables follow the same rule.
    return {growing(Plane_Stat[0], Fighter_HP.at(level), Fighter_HP.at(level + 1)),
            fixed(Plane_Stat[1], Missile_Air_Damage),
            growing(Plane_Stat[2], Fighter_Ammo.at(level), Fighter_Ammo.at(level + 1)),
            fixed(Plane_Stat[3], Fighter_Ready_Cost)};
}

std::vector<Stat> bomber_stats(int level)
{
    // The third entry comes from the level itself: level 0 shows 1 and previews 2.
    return {growing(Plane_Stat[0], Bomber_HP.at(level), Bomber_HP.at(level + 1)),
            fixed(Plane_Stat[1], Bomb_Surface_Damage), growing(Plane_Stat[2], level + 1, level + 2),
            fixed(Plane_Stat[3], Bomber_Ready_Cost)};
}

std::vector<Stat> carrier_stats(int level, int scrap)
{
    return {growing(Carrier_Stat[0], Carrier_HP.at(level), Carrier_HP.at(level + 1)),
            growing(Carrier_Stat[1], g_Carrier_Ready_Turn.at(level), g_Carrier_Ready_Turn.at(level + 1)),
            fixed(Carrier_Stat[2], scrap)};
}

double column_spacing(const std::vector<Stat>& stats)
{
    const auto bars =
        std::ranges::count_if(stats, [](const Stat& stat) { return stat.row.bar_maximum.has_value(); });
    // Numbers pair up and an odd one takes a column alone. Five entries with two bars leave three
    // numbers, so (5 - 2 + 1) / 2 = 2 and the panel has four columns.
    const auto columns = bars + (std::ssize(stats) - bars + 1) / 2;
    if (columns == 2) {
        return UI_x(0.35);
    }
    return columns == 3 ? UI_x(0.25) : UI_x(0.2);
}

void draw_label(Canvas& canvas, const Stat& stat, Point top, double column_width)
{
    canvas.draw_text(stat.row.label, top,
                     {.font = AR12,
                      .color = UI_WhitishBlue,
                      .align = Align::Center,
                      .wrap_width = column_width - label_gap});
}

void draw_bar(Canvas& canvas, double x, double share, Color color)
{
    const Rect frame{x - bar_size.width / 2, bar_bottom - bar_size.height, x + bar_size.width / 2,
                     bar_bottom};
    draw_gauge(canvas, frame, share, {color}, UI_WhitishBlue);
}

} // namespace

std::vector<Stat> stats_of(const obj_Player1& player, Kind type, int level)
{
    // The last case is a catch-all: a kind that is no ship, gun, fighter or bomber is shown with
    // the carrier's figures.
    std::vector<Stat> stats = is_ship(type)         ? ship_stats(type, level)
                              : is_gun(type)        ? gun_stats(type, level, player.Gun_Inventory[type])
                              : type == obj_Fighter ? fighter_stats(level)
                              : type == obj_Bomber  ? bomber_stats(level)
                                                    : carrier_stats(level, player.Scrap);
    // Nothing lies beyond the highest level, so no entry may offer a next value, whatever the
    // preview flags say.
    if (level >= highest_tech_level) {
        for (Stat& stat : stats) {
            stat.next.reset();
        }
    }
    return stats;
}

void draw_stat_panel(Canvas& canvas, const std::vector<Stat>& stats, Stat_Preview preview)
{
    const double spacing = column_spacing(stats);
    // The first column stands one spacing in, less 0.05 of the width. Three columns fall at 0.2,
    // 0.45 and 0.7, two at 0.3 and 0.65.
    double x = UI_x(-0.05) + spacing;
    bool column_half_full = false;
    for (const Stat& stat : stats) {
        const std::optional<double> maximum = stat.row.bar_maximum;
        // Green thus marks a previewed figure, and an entry without a next value keeps its current
        // one under either flag.
        const bool shows_next = stat.next && (maximum ? preview.bars : preview.numbers);
        const double value = shows_next ? *stat.next : stat.current;
        const Color color = shows_next ? colors::green : UI_Whitish;
        if (maximum) {
            draw_bar(canvas, x, value / *maximum, color);
            draw_label(canvas, stat, {x, bar_bottom + 10}, spacing);
        } else {
            const Point at{x, first_number_y + (column_half_full ? number_spacing : 0)};
            // The cast cuts off the fraction, so 2.9 would read 2.
            canvas.draw_text(std::to_string(static_cast<int>(value)), at,
                             centered({.font = AR30, .color = color}));
            draw_label(canvas, stat, at + Point{0, 34}, spacing);
            column_half_full = !column_half_full;
        }
        // After the first number of a pair x stays put, so the second lands below it. A bar listed
        // between the two would be drawn in that same column, so the rows must keep paired numbers
        // together.
        x += column_half_full ? 0 : spacing;
    }
}

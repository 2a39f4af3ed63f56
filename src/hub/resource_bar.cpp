/*
 * Lays out the resource line from the right edge leftwards, each entry taking its place from the
 * width of those already drawn. Widths are estimated at a fixed size per character, not measured.
 */
#include "hub/resource_bar.hpp"

#include "campaign/results/reward_icons.hpp"
#include "core/player_records.hpp"
#include "core/ui/style.hpp"

#include <string>

namespace {

constexpr double right_end = UI_x(0.95);
constexpr double character_width = 18;
constexpr double gap = UI_x(0.03);

} // namespace

void scr_Draw_Resources(const Game& game, Canvas& canvas, double y, Color color)
{
    const obj_Player1& player = game.player1();
    double x = right_end;
    // Moves `x` left by the room and the text's width, then starts the text there with its icon
    // one gap before it. An oil of "250" moves `x` by 54. The room has to hold the icon of the
    // entry drawn before, which is why oil, the first, needs none.
    const auto draw_further_left = [&](Reward_Kind kind, const std::string& text, double room, Color tint) {
        x -= room + character_width * static_cast<double>(text.size());
        draw_reward_icon(canvas, kind, {x - gap, y}, {.color = tint});
        canvas.draw_text(text, {x, y},
                         {.font = Normal12, .color = tint, .vertical_align = Vertical_Align::Middle});
    };

    // Science turns green only where it can be spent.
    const bool can_research = game.mode() == Screen_Mode::Arms_Race && player.Science > 0;
    draw_further_left(Reward_Kind::Oil, std::to_string(player.Oil), 0, color);
    draw_further_left(Reward_Kind::Science, std::to_string(player.Science), 3 * gap,
                      can_research ? colors::green : color);
    draw_further_left(Reward_Kind::Scrap, std::to_string(player.Scrap), 3.2 * gap, color);

    const std::string experience = std::to_string(player.EXP);
    if (player.Command_Level < highest_command_level) {
        // The entry at the current rank's index is the threshold of the next rank. The highest
        // rank has none to show, so its experience stands alone.
        const std::string next_rank = std::to_string(g_Command_Level_EXP.at(player.Command_Level));
        draw_further_left(Reward_Kind::EXP, experience + "/" + next_rank, character_width + 3 * gap, color);
    } else {
        draw_further_left(Reward_Kind::EXP, experience, 2 * character_width + 2 * gap, color);
    }
}

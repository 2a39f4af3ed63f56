// Plays a whole campaign, from the title screen to the win screen.

#include "battlefield/turn_controller.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/player_records.hpp"
#include "hub/saves/campaign_save.hpp"
#include "hub/title/main_menu.hpp"
#include "hub/win_screen.hpp"
#include "playtest/player/scripted_player.hpp"
#include "playtest/subcommands.hpp"

#include <array>
#include <iomanip>
#include <iostream>

namespace {

constexpr int most_battles = 1000;

/// Frames without a battle coming to its end, after which the game counts as stuck.
constexpr std::uint64_t patience = 100'000;

/// Prints a line for each battle as its results appear.
class Battle_Log {
public:
    int battles = 0;
    int missions_won = 0;
    std::uint64_t last_ending = 0;

    void watch(const Game& game)
    {
        if (const auto* const turns = game.first<obj_Turn_Controller>()) {
            rounds = turns->Round_Number;
        }
        const auto* const results = game.first<obj_Match_Ender>();
        if (results != nullptr && !showing_results) {
            record(game, *results);
        }
        showing_results = results != nullptr;
    }

private:
    void record(const Game& game, const obj_Match_Ender& results)
    {
        const Level_Record& level = game.current_level();
        const obj_Player1& player = game.player1();
        const bool won =
            results.Miss_True ? results.Winner == Side::Player1 : results.rewards.objective_met();
        missions_won += results.Miss_True && won ? 1 : 0;
        last_ending = game.frame_count();

        constexpr std::array purpose{"mission", "star 2 ", "star 3 ", "patrol "};
        std::cout << std::setw(3) << ++battles << "  " << scr_World(level.kind()) << '-' << level.Mission_Name
                  << ' ' << purpose[level.Objective_Complete] << (won ? " won " : " LOST") << " in round"
                  << std::setw(3) << rounds << "  ships lost" << std::setw(3)
                  << player.Match_Ships_Lost.size() << "  rank " << player.Command_Level << "  scrap"
                  << std::setw(5) << player.Scrap << "  oil" << std::setw(5) << player.Oil << std::endl;
    }

    int rounds = 0;
    bool showing_results = false;
};

/// True once the win screen has led back to the title screen, with every mission won on the way.
bool play_through(Game_Rig& rig, Difficulty_Level difficulty)
{
    Scripted_Player player(rig, difficulty);
    Battle_Log log;
    bool saw_win_screen = false;
    while (!saw_win_screen || !rig.game().any<obj_Main_Menu>()) {
        if (log.battles == most_battles || rig.game().frame_count() > log.last_ending + patience) {
            std::cout << "no way on, after " << log.battles << " battles, in " << rig.game().room().name
                      << '\n';
            break;
        }
        player.act();
        log.watch(rig.game());
        saw_win_screen = saw_win_screen || rig.game().any<obj_Win_Screen>();
    }
    std::cout << "won " << log.missions_won << '/' << Levels_Array_i << '\n';
    return saw_win_screen && log.missions_won == Levels_Array_i && has_won_campaign(rig.save_folder);
}

/// Has the game leave the mark of a campaign won on Easy, and starts it again.
void unlock_hard(Game_Rig& rig)
{
    rig.new_game(DIFFICULTY_EASY);
    if (!scr_Save_Win(rig.game())) {
        throw std::runtime_error("could not unlock Hard");
    }
    rig.relaunch();
}

} // namespace

bool run_campaign(const Options& options)
{
    const std::string difficulty = options.text("--difficulty", "easy");
    if (difficulty != "easy" && difficulty != "hard") {
        throw Usage_Error("the difficulty is easy or hard");
    }
    Game_Rig rig({.seed = static_cast<std::uint64_t>(options.number("--seed", 1))});
    if (difficulty == "hard") {
        unlock_hard(rig);
    }
    return play_through(rig, difficulty == "hard" ? DIFFICULTY_HARD : DIFFICULTY_EASY);
}

// Writes a picture of every screen and state of the game, for judging by eye.

#include "playtest/shots/album.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/player_records.hpp"
#include "hub/progress.hpp"
#include "playtest/subcommands.hpp"

#include <array>
#include <filesystem>
#include <iostream>

namespace {

// The name serves to choose a chapter on the command line and begins the names of its pictures.
struct Chapter {
    std::string_view name;
    void (*shoot)(const std::string& prefix);
};

constexpr auto chapters = std::to_array<Chapter>({
    {"title", shoot_title},
    {"chart", shoot_chart},
    {"message", shoot_messages},
    {"arms-race", shoot_arms_race},
    {"results", shoot_results},
    {"win", shoot_win_screen},
    {"setup", shoot_setup},
    {"phase", shoot_phases},
    {"power-up", shoot_power_ups},
    {"fight", shoot_fights},
});

} // namespace

void make_veteran(Game& game)
{
    obj_Player1& player = game.player1();
    player.Command_Level = highest_command_level;
    player.EXP = 5888;
    player.Scrap = player.Oil = player.Scrap_Factory_Scrap = 8888;
    for (const Kind type : g_Tech_Tree) {
        player.My_Tech_Tree[type].owned = true;
        player.My_Tech_Tree[type].level = 2;
        // The remainder gives stocks of 0, 1 and 2, so the pictures can show guns that are out of
        // stock as well as those at hand.
        player.Gun_Inventory[type] = Tech(type) % 3;
    }
    player.Weapon_Inventory.fill(2);
    // Comes after the loop because it works from the technologies set there.
    scr_Assess_Tech_Tree(player);
}

std::string number_of(const Level_Record& level)
{
    return std::to_string(scr_World(level.kind())) + '-' + level.Mission_Name;
}

bool run_shots(const Options& options)
{
    const std::vector<Chapter> wanted = options.chosen(chapters);
    const std::filesystem::path folder = options.text("DIR");
    std::filesystem::create_directories(folder);
    for (const Chapter& chapter : wanted) {
        // Flushed at once, so that the name is visible while the chapter is being shot and remains
        // as a clue if it fails.
        std::cout << chapter.name << std::endl;
        // With "out" as the folder, the setup chapter gets the prefix "out/setup-", and its
        // picture "guns" ends up in "out/setup-guns.png".
        chapter.shoot((folder / chapter.name).string() + '-');
    }
    return true;
}

/*
 * Runs campaign saving and loading against a folder of files that each test fills, blocks or reads
 * back through Game_Rig. A test usually plants a file or opens the map, lets the game load and
 * step, calls scr_Save_Game, and compares the bytes or the parsed Ini. EasyJ.ini and HardJ.ini
 * hold the current saves; Easy.ini is an older save that is taken over into EasyJ.ini and ends up
 * as Easy_Backup.ini. Where a test calls relaunch between saving and loading, the state has to
 * come back from those files.
 */
#include "hub/saves/campaign_save.hpp"

#include "campaign/incoming_message.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "support/game_rig.hpp"
#include "support/victory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using enum Kind;
using enum Level_Kind;

// The CRLF ends and quoted decimals matter: the backup is compared with this text byte for byte,
// so one rewritten in the current format would fail.
constexpr const char* older_campaign = "[Resources]\r\nOil=\"77.000000\"\r\n[Levels]\r\n1=\"2.000000\"\r\n";

/// Makes every write of the file fail, whoever runs the tests: its draft cannot be opened.
void block_writing(const Game_Rig& rig, const std::string& name)
{
    // The inner directory keeps the obstacle from being empty, so a plain remove of the draft's
    // name cannot clear the way either.
    std::filesystem::create_directories(rig.files.path() + '/' + name + ".tmp/in_the_way");
}

// Parses the file as it is on disk at the time of the call, so an Ini kept from before a later
// save still shows the earlier contents.
Ini saved(const Game_Rig& rig, const std::string& name = "EasyJ.ini")
{
    return Ini(rig.files.read(name));
}

// Passed as the prepare step of a map plan. The values are mostly distinct, so a number written
// under the wrong key shows up in the comparison.
void advance_campaign(Game& game)
{
    game.find_level(obj_lvl_1_4)->set_stars(2);
    obj_Player1& player = game.player1();
    player.Oil = 11;
    player.Scrap = 12000;
    player.EXP = 1300;
    player.Science = 4;
    player.Command_Level = 2;
    player.Scrap_Factory_Scrap = 16;
    player.Battles_Won = 6;
    player.Ships_Lost = 7;
    player.Aircraft_Lost = 8;
    player.My_Tech_Tree[obj_Cruiser] = {.owned = true, .prerequisite_met = true, .level = 2};
    player.Gun_Inventory[obj_SAM] = 3;
    player.Weapon_Inventory[WEAPON_MOAB] = 5;
    // The first ship fills three gun slots and the second only one, so the save has to show both
    // used and empty slots.
    player.Ships = {{obj_Battleship, {2, 8}, {obj_Rocket, obj_SAM, obj_Distance_Cannon}},
                    {obj_Destroyer, {5, 7}, {obj_AA_Gun}}};
    game.player2().World = 2;
    game.player2().Battles_Won = 9;
    game.player2().My_Tech_Tree[obj_Sub] = {.owned = true, .level = 1};
    // One flag of each kind is cleared, so the saved tables must hold zeros among ones.
    game.info().Popup_Sent[HINT_SAM] = false;
    game.info().Message_Sent[closing_message] = false;
}

TEST(Campaign_Save, WritesTheFormatThatExistingSavesHave)
{
    Game_Rig rig;
    rig.open_map({.level = obj_lvl_2_2, .prepare = advance_campaign});
    ASSERT_TRUE(scr_Save_Game(rig.game()));

    const Ini file = saved(rig);
    // Level keys count through the worlds: 1-1 to 1-5 are 1 to 5 and 2-1 is 6, so the current
    // level 2-2 is 7. A ship's row starts with its number, with the kind under 1 and the guns from
    // 5 on: the third gun of ship 1 is 1_7, and the empty second slot of ship 2 is 2_6 with -1.
    const std::vector<std::array<const char*, 3>> expected{
        {"Levels", "6", "2"},
        {"Levels", "7", "1"},
        {"Levels", "21", "0"},
        {"Objectives", "4", "2"},
        {"1_4", "1", "1"},
        {"1_4", "2", "1"},
        {"1_4", "3", "2"},
        {"2_1", "3", "1"},
        {"Stats", "1_Battles_Won", "6"},
        {"Stats", "1_Ships_Lost", "7"},
        {"Stats", "1_Aircraft_Lost", "8"},
        {"Stats", "2_Battles_Won", "9"},
        {"Weapons", "SAM", "3"},
        {"Ships", "Count", "2"},
        {"Ships", "1_1", "Battleship"},
        {"Ships", "1_7", "Distance_Cannon"},
        {"Ships", "2_5", "AA_Gun"},
        {"Ships", "2_6", "-1"},
        {"Resources", "Oil", "11"},
        {"Resources", "Scrap", "12000"},
        {"Resources", "EXP", "1300"},
        {"Resources", "Science", "4"},
        {"Resources", "Command", "2"},
        {"Resources", "World", "2"},
        {"Resources", "Factory", "16"},
        {"Powerups", "5", "5"},
        {"Message_Sent", "12", "1"},
        {"Message_Sent", "13", "0"},
        {"Popup_Sent", "15", "0"},
        {"Popup_Sent", "21", "1"},
        {"Current_Level", "1", "7"},
    };
    // Compared as strings, so the spelling counts too: Oil must be 11 and not 11.000000.
    for (const auto& [section, key, value] : expected) {
        EXPECT_EQ(file.read_string(section, key), value) << section << ' ' << key;
    }
}

TEST(Campaign_Save, ACampaignComesBackAsItWasLeft)
{
    Game_Rig rig;
    rig.open_map({.level = obj_lvl_2_2, .difficulty = DIFFICULTY_HARD, .prepare = advance_campaign});
    ASSERT_TRUE(scr_Save_Game(rig.game()));
    const Ini before = saved(rig, "HardJ.ini");

    // Only the files may carry the campaign over from here.
    rig.relaunch();
    rig.load_game(DIFFICULTY_HARD);
    rig.step(5);
    // Written from nothing but what was loaded.
    ASSERT_TRUE(rig.save_folder.remove("HardJ.ini"));
    ASSERT_TRUE(scr_Save_Game(rig.game()));

    // Both sides are parsed and written out again by Ini, which leaves the contents to be
    // compared.
    EXPECT_EQ(saved(rig, "HardJ.ini").text(), before.text());
    // The difficulty picks the file, so a Hard campaign must not create an Easy save.
    EXPECT_FALSE(rig.files.has("EasyJ.ini"));
    // Equal text shows only what a save writes; these two are read from the running game to show
    // that the level's objective came back as well.
    EXPECT_EQ(rig.game().find_level(obj_lvl_1_4)->Current_Objective, OBJECTIVE_MAX_ROUNDS);
    EXPECT_EQ(rig.game().find_level(obj_lvl_1_4)->Current_Objective_Limit, 3);
}

TEST(Campaign_Save, QuittingRightAfterAWinLosesNothing)
{
    Game_Rig rig;
    rig.open_battle({.level = obj_lvl_1_3, .fleet = {{obj_Destroyer, {2, 8}, {obj_AA_Gun}}}});
    win_and_leave_results(rig);
    ASSERT_EQ(rig.game().mode(), Screen_Mode::Arms_Race);

    // The test itself never saves: what comes back must have been written on the way out of the
    // battle.
    rig.relaunch();
    rig.load_game();
    rig.step(5);
    EXPECT_TRUE(rig.shows("BATTLE   1 - 4"));
    EXPECT_EQ(rig.game().find_level(obj_lvl_1_3)->Objective_Complete, 1);
    EXPECT_EQ(rig.game().player1().Oil, 90);
    ASSERT_EQ(rig.game().player1().Ships.size(), 1U);
    EXPECT_EQ(rig.game().player1().Ships[0].guns[0], obj_AA_Gun);
}

TEST(Campaign_Save, KeepsForeignKeysButNoRowsOfALongerFleet)
{
    Game_Rig rig;
    rig.files.write("EasyJ.ini", "[Notes]\nmine=kept\n[Ships]\nCount=2\n1_1=Cruiser\n2_1=Destroyer\n");
    rig.load_game();
    // The file still has two rows while the fleet is down to one ship. Saving must keep the
    // unknown Notes section but drop row 2_1, which is why an empty string is expected for it
    // below.
    rig.game().player1().Ships.pop_back();
    scr_Save_Game(rig.game());

    EXPECT_EQ(saved(rig).read_string("Notes", "mine"), "kept");
    EXPECT_EQ(saved(rig).read_string("Ships", "1_1"), "Cruiser");
    EXPECT_EQ(saved(rig).read_string("Ships", "2_1"), "");
}

TEST(Campaign_Save, NothingIsWrittenBeforeTheChartHasBeenShown)
{
    Game_Rig rig;
    rig.new_game();
    EXPECT_FALSE(scr_Save_Game(rig.game()));
    EXPECT_FALSE(rig.files.has("EasyJ.ini"));
}

TEST(Campaign_Save, AMessageThatIsDueOnLoadingStillArrives)
{
    Game_Rig rig;
    // Six levels are complete, the seventh is open and current, and there is no Message_Sent
    // section, so the message for this point still counts as unsent.
    rig.files.write("EasyJ.ini", "[Levels]\n1=2\n2=2\n3=2\n4=2\n5=2\n6=2\n7=1\n[Current_Level]\n1=7\n");
    rig.load_game();
    rig.step(10);
    ASSERT_TRUE(rig.game().any<obj_Incoming_Message>());
    EXPECT_EQ(rig.game().the<obj_Incoming_Message>().Message_Prize, WEAPON_AFTERBURNER);
}

TEST(Campaign_Save, AnOlderFileWinsAndBecomesTheBackup)
{
    Game_Rig rig;
    // Both files exist and disagree, 77 against 5, so the Oil value tells which one was loaded.
    rig.files.write("Easy.ini", older_campaign);
    rig.files.write("EasyJ.ini", "[Resources]\nOil=5\n");
    rig.load_game();

    EXPECT_EQ(rig.game().player1().Oil, 77);
    EXPECT_EQ(saved(rig).read_number("Resources", "Oil"), 77);
    EXPECT_EQ(rig.files.read("Easy_Backup.ini"), older_campaign);
    EXPECT_FALSE(rig.files.has("Easy.ini"));
}

TEST(Campaign_Save, AnOlderFileStaysUntilBothTheSaveAndTheBackupAreWritten)
{
    // The first obstacle sits on the draft of the new save, the second on the backup's own name.
    // Either one alone must keep Easy.ini in place, since removing it early could lose the only
    // whole copy.
    for (const char* blocked : {"EasyJ.ini.tmp", "Easy_Backup.ini"}) {
        SCOPED_TRACE(blocked);
        Game_Rig rig;
        rig.files.write("Easy.ini", older_campaign);
        const std::string obstacle = rig.files.path() + '/' + blocked;
        std::filesystem::create_directories(obstacle + "/in_the_way");
        rig.load_game();
        rig.step(5);
        EXPECT_EQ(rig.files.read("Easy.ini"), older_campaign);

        std::filesystem::remove_all(obstacle);
        // With the save's draft blocked, this shows that no backup was made ahead of the save. In
        // the other round the obstacle was the backup name itself and has just been removed.
        EXPECT_FALSE(rig.files.has("Easy_Backup.ini"));
        // An ordinary later save finishes what loading could not: it writes the new file, makes
        // the backup and retires the older file.
        EXPECT_TRUE(scr_Save_Game(rig.game()));
        EXPECT_EQ(rig.files.read("Easy_Backup.ini"), older_campaign);
        EXPECT_FALSE(rig.files.has("Easy.ini"));
    }
}

TEST(Campaign_Save, AnOlderFileIsRetiredEvenWhenNoCopyOfItCouldBeWritten)
{
    Game_Rig rig;
    rig.files.write("Easy.ini", older_campaign);
    // Only the backup's draft is blocked here, while its final name is free. The bytes must still
    // arrive there, so the move cannot depend on writing a fresh copy.
    block_writing(rig, "Easy_Backup.ini");
    rig.load_game();

    EXPECT_EQ(rig.files.read("Easy_Backup.ini"), older_campaign);
    EXPECT_FALSE(rig.files.has("Easy.ini")) << "it would replace all later progress at the next load";
}

TEST(Campaign_Save, AnUnreadableOlderFileDoesNotDisplaceTheSave)
{
    Game_Rig rig;
    // Nothing here can be taken for a campaign, so the older file loses its usual precedence. The
    // save keeps its 5, and the older file stays where it is instead of being retired.
    rig.files.write("Easy.ini", "\x7f\x01 not a campaign");
    rig.files.write("EasyJ.ini", "[Resources]\nOil=5\n");
    rig.load_game();
    rig.step(5);
    EXPECT_EQ(saved(rig).read_number("Resources", "Oil"), 5);
    EXPECT_TRUE(rig.files.has("Easy.ini"));
}

TEST(Campaign_Save, AFailedWriteLeavesTheFileWholeAndSaysSoOnce)
{
    Game_Rig rig;
    rig.open_map();
    rig.files.write("Win.ini", "[Win]\nwon=1\n");
    const std::string before = rig.files.read("EasyJ.ini");
    block_writing(rig, "EasyJ.ini");
    block_writing(rig, "Win.ini");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(scr_Save_Game(rig.game()));
    EXPECT_FALSE(scr_Save_Win(rig.game()));
    // Two blocked writes and two line ends: each failure reports itself in exactly one line.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 2);
    EXPECT_EQ(rig.files.read("EasyJ.ini"), before);
    EXPECT_EQ(rig.files.read("Win.ini"), "[Win]\nwon=1\n");
}

TEST(Campaign_Save, ASaveThatCouldNotBeReadIsNotOverwrittenEvenOnceItCanBe)
{
    Game_Rig rig;
    const std::string path = rig.files.path() + "/EasyJ.ini";
    // A directory under the save's name exists but cannot be read as a file, which differs from
    // having no save at all.
    std::filesystem::create_directory(path);
    rig.load_game();

    std::filesystem::remove(path);
    rig.files.write("EasyJ.ini", older_campaign);
    rig.step(5);
    // The running game never loaded the campaign that is now in the file, so saving would replace
    // it with unrelated progress. The refusal has to outlast the obstacle.
    EXPECT_FALSE(scr_Save_Game(rig.game()));
    EXPECT_EQ(rig.files.read("EasyJ.ini"), older_campaign);
}

TEST(Campaign_Save, AFileWithNoCampaignInItIsKeptUnlessItIsEmpty)
{
    // The explicit length of 10 keeps the embedded zero bytes; built from the literal alone, the
    // string would end at the first of them.
    for (const std::string& bytes : {std::string("\xff\xfe[\0L\0e\0v\0", 10), std::string()}) {
        Game_Rig rig;
        rig.files.write("EasyJ.ini", bytes);
        rig.load_game();
        rig.step(5);
        EXPECT_TRUE(rig.game().player1().owns(obj_Fighter));
        // One check for both rounds: a file with bytes in it must stay unchanged, while an empty
        // one must have been written over.
        EXPECT_EQ(rig.files.read("EasyJ.ini") == bytes, !bytes.empty());
    }
}

TEST(Campaign_Save, DamagedValuesTakeTheirDefaultOrTheNearestValidOne)
{
    // One damaged value and the text that the next save must write in its place.
    struct Case {
        const char* section;
        const char* key;
        const char* damaged;
        const char* mended;
        const char* rest = ""; ///< More of the file, starting in the same section.
    };
    // Numbers out of range go to the nearest limit, and what is no number takes the default. Level
    // 99 becomes 21 only because the rest of that row opens 21; a locked current level falls back
    // to 1. With a Count of 2000000000, row 15 is read and row 16 is not, and the empty rows
    // before them are skipped, so one ship remains. A row whose kind is no ship is dropped and the
    // next moves up, which puts the Cruiser in 1_1. A gun slot that holds a ship, or that the
    // Destroyer lacks, becomes -1.
    const std::vector<Case> cases{
        {"Current_Level", "1", "99", "21", "[Levels]\n21=1"},
        {"Current_Level", "1", "-3", "1"},
        {"Current_Level", "1", "15", "1"}, // Locked.
        {"Levels", "3", "7", "2"},
        {"Levels", "3", "-1", "0"},
        {"Levels", "1", "1", "2"},
        {"Objectives", "3", "12", "3"},
        {"1_5", "3", "40", "3"},
        {"2_13", "3", "-2", "0"},
        {"Resources", "Command", "5", "4"},
        {"Resources", "World", "0", "1"},
        {"Resources", "World", "9", "4"},
        {"Resources", "World", "east", "1"},
        {"Resources", "Oil", "-50", "0"},
        {"Resources", "EXP", "1e300", "9999"},
        {"Resources", "Scrap", "nan", "0"},
        {"Resources", "Scrap", "14250", "14250"},
        {"Stats", "1_Ships_Lost", "-1", "0"},
        {"Weapons", "Rocket", "-4", "0"},
        {"Powerups", "6", "0", "1"},
        {"Ships", "Count", "2000000000", "1", "15_1=Cruiser\n16_1=Cruiser"},
        {"Ships", "Count", "-1", "0"},
        {"Ships", "1_1", "SAM", "Cruiser", "Count=2\n2_1=Cruiser"},
        {"Ships", "1_5", "Battleship", "-1", "Count=1\n1_1=Destroyer"},
        {"Ships", "1_7", "Rocket", "-1", "Count=1\n1_1=Destroyer"},
    };
    // One rig serves all cases, so each load must also replace whatever the case before left in
    // memory.
    Game_Rig rig;
    rig.load_game();
    for (const Case& test : cases) {
        // The rest follows the damaged key directly and so belongs to its section until it opens
        // another: Count=-1 gives [Ships], then Count=-1, then an empty line.
        const std::string text =
            std::string("[") + test.section + "]\n" + test.key + '=' + test.damaged + '\n' + test.rest + "\n";
        rig.files.write("EasyJ.ini", text + "[Stats]\n2_Ships_Lost=0\n");
        ASSERT_TRUE(scr_Load_Game(rig.game())) << text;
        ASSERT_TRUE(scr_Save_Game(rig.game())) << text;
        EXPECT_EQ(saved(rig).read_string(test.section, test.key), test.mended) << text;
    }
}

TEST(Campaign_Save, NoTruncatedOrGarbledFileBringsTheGameDown)
{
    Game_Rig rig;
    rig.open_map({.level = obj_lvl_2_2, .prepare = advance_campaign});
    scr_Save_Game(rig.game());
    const std::string whole = rig.files.read("EasyJ.ini");

    // The constant seed repeats the same damage on every run, so a failing trial can be
    // reproduced.
    Random noise(7);
    constexpr std::size_t trials = 12;
    for (std::size_t trial = 1; trial <= trials; ++trial) {
        // The length grows by twelfths: trial 3 keeps a quarter, trial 6 half and trial 12 the
        // whole text.
        std::string damaged = whole.substr(0, whole.size() * trial / trials);
        for (char& byte : damaged) {
            // Odd trials are only cut short. Even ones also replace about one byte in 25, so trial
            // 12 tests garbling without truncation.
            if (trial % 2 == 0 && noise.next() % 25 == 0) {
                byte = static_cast<char>(noise.next());
            }
        }
        rig.files.write("EasyJ.ini", damaged);
        rig.relaunch();
        rig.load_game();
        rig.step(5);
        EXPECT_TRUE(rig.shows("START")) << trial;
        // However little could be read, the chart must end up on a level that can be entered.
        EXPECT_NE(rig.game().current_level().Level_State, LEVEL_LOCKED) << trial;
    }
}

} // namespace

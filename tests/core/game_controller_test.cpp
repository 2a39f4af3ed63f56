/*
 * Follows the game controller between title, tutorial, battle, results and hub, watching music,
 * rooms and the objects that live in each. change_mode asks for another screen and the steps after
 * it carry the change out, so checks come only after stepping. Songs are followed by the Voice of
 * one particular playback, which tells a song that plays on from one that was started again. Where
 * saving matters, the save file is deleted first, so that finding it later proves a new write.
 */
#include "core/game_controller.hpp"

#include "assets.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "campaign/level_record.hpp"
#include "core/game_info.hpp"
#include "core/rooms.hpp"
#include "hub/arms_race/arms_race.hpp"
#include "hub/mission_control/mission_control.hpp"
#include "support/hub_touches.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Game_Controller, ANewGameOpensTheTutorialUnderTheTitleSong)
{
    Game_Rig rig;
    rig.step(3);
    // Kept from before the new game, so the later checks still refer to this very playback if the
    // controller moves on to another song.
    const Voice title_song = rig.game().controller().g_Current_Song;
    rig.new_game(DIFFICULTY_HARD);

    EXPECT_TRUE(rig.game().in_room(rm_lvl_1_1));
    EXPECT_EQ(rig.game().info().Difficulty, DIFFICULTY_HARD);
    EXPECT_TRUE(rig.game().controller().g_Tutorial_On);

    rig.wait_for([&] { return rig.game().mode() == Screen_Mode::Battle; }, "the battle");
    rig.step(31);
    EXPECT_TRUE(rig.audio.is_playing(title_song));

    rig.game().the<obj_Carrier>().HP = 0;
    rig.step(3);
    EXPECT_FALSE(rig.audio.is_playing(title_song));
    // Losing the tutorial stops the song but plays no defeat jingle, unlike an ordinary defeat.
    EXPECT_FALSE(rig.played(snd_Defeat1));
}

TEST(Game_Controller, ABattleSilencesTheWavesAndStartsTheLevelsSong)
{
    Game_Rig rig;
    rig.step(230);
    EXPECT_EQ(rig.audio.times_played(snd_Wave), 3);

    const Voice title_song = rig.game().controller().g_Current_Song;
    rig.open_battle();
    // Counted once the battle is open. The 230 frames on the title brought three waves, while the
    // 250 that follow may bring only one more.
    const int waves = rig.audio.times_played(snd_Wave);
    rig.step(250);

    EXPECT_EQ(rig.audio.times_played(snd_Wave), waves + 1);
    EXPECT_FALSE(rig.audio.is_playing(title_song));
    EXPECT_TRUE(rig.audio.is_playing(*rig.game().current_level().Song));
}

TEST(Game_Controller, EachEndingPlaysItsJingleOnce)
{
    struct Ending {
        int stars;
        bool won;
    };
    // Covers both outcomes for a mission and for a replay, as the two end by different rules.
    for (const auto [stars, won] : {Ending{0, true}, Ending{0, false}, Ending{3, true}, Ending{1, false}}) {
        SCOPED_TRACE(testing::Message() << "stars " << stars << ", won " << won);
        Game_Rig rig;
        rig.open_battle({.stars = stars});
        rig.step(20);
        if (won) {
            rig.game().the<obj_AI_Carrier>().HP = 0;
        } else {
            // A replay is lost through its objective, so the flag goes up together with the
            // carrier's loss; in a mission it stays down.
            rig.game().current_level().Objective_Failure = stars > 0;
            rig.game().the<obj_Carrier>().HP = 0;
        }
        wait_for_results(rig);

        // Exact counts, so a jingle that was started again on each frame would fail as surely as a
        // missing one.
        EXPECT_EQ(rig.audio.times_played(snd_Victory1), won ? 1 : 0);
        EXPECT_EQ(rig.audio.times_played(snd_Defeat1), won ? 0 : 1);
        EXPECT_FALSE(rig.audio.is_playing(*rig.game().current_level().Song));
    }
}

TEST(Game_Controller, TheBattleOutlivesItsResultsAndGoesWhenTheyAreLeft)
{
    Game_Rig rig;
    rig.open_battle();
    Game& game = rig.game();
    EXPECT_FALSE(game.any<obj_Match_Setup>());
    game.the<obj_AI_Carrier>().HP = 0;
    wait_for_results(rig);
    // The battlefield has to stay alive underneath the results; it may go only when they are left.
    EXPECT_TRUE(game.any<obj_Board_Controller>());

    // With the old save gone, the file can exist at the end only if leaving the results wrote it.
    rig.save_folder.remove("EasyJ.ini");
    game.controller().change_mode(Screen_Mode::Arms_Race);
    rig.step();

    EXPECT_FALSE(game.any<obj_Battle>());
    EXPECT_EQ(game.phase(), Battle_Phase::None);
    EXPECT_TRUE(game.any<obj_Arms_Race>());
    EXPECT_TRUE(rig.audio.is_playing(snd_Menu2));
    EXPECT_TRUE(rig.save_folder.exists("EasyJ.ini"));
}

TEST(Game_Controller, GoingBetweenTheMapAndTheArmsRaceChangesTheRoomAndKeepsTheSong)
{
    Game_Rig rig;
    rig.open_map();
    Game& game = rig.game();
    const Voice song = game.controller().g_Current_Song;
    // Noted before the change of screen: the arms race runs in the room of the current level, not
    // in the room of the map.
    const Room& level_room = battle_room(game.info().g_Current_Level);

    game.controller().change_mode(Screen_Mode::Arms_Race);
    rig.step(2);
    EXPECT_TRUE(game.in_room(level_room));
    // A count and not a mere presence check, so a second arms race created by the change would be
    // caught.
    EXPECT_EQ(game.count<obj_Arms_Race>(), 1);

    rig.save_folder.remove("EasyJ.ini");
    game.controller().change_mode(Screen_Mode::Mission_Control);
    rig.step(2);
    EXPECT_TRUE(game.in_room(rm_Main_Map));
    EXPECT_TRUE(game.any<obj_MC_UI>());
    EXPECT_FALSE(game.any<obj_Mission_Control>());
    // The same playback must still be running, so restarting the song on the way would fail here.
    EXPECT_TRUE(rig.audio.is_playing(song));
    EXPECT_TRUE(rig.save_folder.exists("EasyJ.ini"));
}

} // namespace

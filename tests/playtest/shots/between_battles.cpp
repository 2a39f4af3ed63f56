// The screens between battles, with their longest contents.

#include "campaign/incoming_message.hpp"
#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/match_ender.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "hub/arms_race/command_circle.hpp"
#include "hub/arms_race/level_up_popups.hpp"
#include "hub/arms_race/power_up_node.hpp"
#include "hub/arms_race/tech_node.hpp"
#include "hub/mission_control/mission_control.hpp"
#include "hub/saves/campaign_save.hpp"
#include "hub/title/main_menu.hpp"
#include "playtest/shots/album.hpp"
#include "support/hub_touches.hpp"

#include <algorithm>

namespace {

using enum Kind;
using enum Level_Kind;

// Long enough for the text to be complete, since a picture taken sooner would show it half typed.
constexpr int frames_to_type_a_message = 400;

// The number of stars goes into the prefix because the same four levels are shot for each number,
// and their pictures would otherwise overwrite one another.
void shoot_level_cards(const std::string& prefix, int stars)
{
    Studio studio(prefix + "stars-" + std::to_string(stars) + '-');
    for (const Level_Kind level : {obj_lvl_1_4, obj_lvl_2_4, obj_lvl_3_5, obj_lvl_4_5}) {
        studio.relaunch();
        studio.open_map({.level = level, .stars = stars, .prepare = make_veteran});
        studio.shoot(number_of(studio.game().current_level()), 600);
    }
}

void shoot_hub_message(const std::string& prefix, int number)
{
    Studio studio(prefix + "hub-" + std::to_string(number) + '-');
    studio.open_map({.level = obj_lvl_2_2});
    studio.step(200);
    // The flag is cleared before the message is asked for, so that it counts as one the player has
    // not had yet.
    studio.game().info().Message_Sent.at(number) = false;
    const obj_Incoming_Message& message = *scr_New_Message(studio.game(), number);
    studio.shoot("announced");
    studio.tap({x_GUI_Half, GUI_y(0.7)});
    studio.shoot("read", frames_to_type_a_message);
    // Messages without a prize end with the text, so they yield two pictures and the others three.
    if (message.Message_Prize) {
        studio.tap(message.OK_Button_ID->tap_point());
        studio.shoot("prize", 90);
    }
}

// Takes a picture of what a node opens when tapped. A node that does not respond is passed over
// without a picture. Otherwise the window is closed again with its own button, and the ten frames
// let it go before the caller taps the next node.
void shoot_node(Studio& studio, const obj_AR_Node& node, const std::string& name)
{
    studio.tap(studio.over(node.position()));
    if (node.Pressed) {
        studio.shoot(name, 60);
        tap_when_ready(studio, node.OK_Button_ID);
        studio.step(10);
    }
}

void shoot_level_ups(const std::string& prefix)
{
    Studio studio(prefix);
    open_arms_race(studio, {.level = obj_lvl_2_1, .prepare = [](Game& game) {
                                game.player2().World = 2;
                                game.player1().Science = 1;
                                // Both flags are raised, so two announcements follow each other.
                                // The player's has to be answered before the enemy's is looked up,
                                // and the plain screen can be shot after both.
                                game.player1().Need_Level_Up = game.player2().Need_Level_Up = true;
                            }});
    studio.shoot("scientist", 90);
    tap_when_ready(studio, studio.game().the<obj_Player1_Levelup>().OK_Button);
    studio.shoot("enemy-news", 90);
    tap_when_ready(studio, studio.game().the<obj_Player2_Levelup>().OK_Button);
    studio.shoot("early");
    tap_node(studio, obj_Destroyer);
    studio.shoot("research");
}

/// The first world has the Scrap Rebuilder where the factory stands later.
void shoot_rebuilder(const std::string& prefix)
{
    Studio studio(prefix);
    open_arms_race(studio, {.level = obj_lvl_1_4, .prepare = make_veteran});
    // Goes through the power-ups for this one alone; the others are shot in the late arms race.
    for (const obj_Power_Up_Node& node : studio.game().all<obj_Power_Up_Node>()) {
        if (node.My_Weapon == WEAPON_SCRAP_REBUILDER) {
            shoot_node(studio, node, "power-up-" + std::to_string(node.My_Weapon));
        }
    }
}

void shoot_results_pages(Studio& studio, const std::string& name, Side winner)
{
    // A handle and not a reference, because the results can vanish once their last page is
    // confirmed, and the loop asks after them each time round.
    const Handle<obj_Match_Ender> results = &decide_battle(studio, winner);
    // The number of pages is not fixed. Pictures are numbered as they come, "lost-1", "lost-2" and
    // so on, until the results are gone or on their way out.
    for (int page = 1; results && !results->Disappearing; ++page) {
        studio.shoot(name + '-' + std::to_string(page), 400);
        press_results_ok(studio);
        // Gives the press time to take effect, or the test could still find the old page and shoot
        // it again.
        studio.step(2);
    }
}

} // namespace

void shoot_title(const std::string& prefix)
{
    Studio studio(prefix);
    // Comes before anything has been saved, so this is the title as a new player meets it.
    studio.shoot("day", 60);
    studio.open_map();
    if (!scr_Save_Win(studio.game())) {
        throw std::runtime_error("could not unlock Hard");
    }
    // A few lines are enough to stand for a Hard campaign. Both files must be there before the
    // relaunch, so that the title screen starts with them in place.
    studio.files.write("Hard_Backup.ini", "[Resources]\nOil=1\n");
    studio.relaunch();
    studio.shoot("dusk", 150);
    studio.tap(studio.game().the<obj_Main_Menu>().Options_Button->tap_point());
    studio.shoot("options");
}

void shoot_chart(const std::string& prefix)
{
    // Runs from no stars up to and including the most, with a studio for each.
    for (int stars = 0; stars <= most_stars; ++stars) {
        shoot_level_cards(prefix, stars);
    }
}

void shoot_messages(const std::string& prefix)
{
    Studio studio(prefix);
    studio.new_game();
    studio.wait_for([&] { return studio.game().any<obj_Incoming_Message>(); }, "the call");
    studio.shoot("call");
    studio.tap(studio.game().the<obj_Incoming_Message>().Answer_Button_ID->tap_point());
    studio.shoot("call-read", frames_to_type_a_message);
    studio.relaunch();
    studio.open_battle({.level = final_level});
    // Must happen before the battle is decided, as the closing message is to follow from winning
    // it.
    studio.game().info().Message_Sent[closing_message] = false;
    decide_battle(studio, Side::Player1);
    // The first press turns the results on, the second leaves them. The sixty frames after that
    // give the message time to arrive.
    press_results_ok(studio);
    press_results_ok(studio);
    studio.step(60);
    studio.tap(studio.game().the<obj_Incoming_Message>().Answer_Button_ID->tap_point());
    studio.shoot("closing", frames_to_type_a_message);
    for (const int number : {2, 4, 7, 9}) {
        shoot_hub_message(prefix, number);
    }
}

void shoot_arms_race(const std::string& prefix)
{
    // These two use studios of their own at early levels, so nothing they do carries over into the
    // late campaign below.
    shoot_level_ups(prefix);
    shoot_rebuilder(prefix);
    Studio studio(prefix);
    Game& game = studio.game();
    open_arms_race(studio, {.level = obj_lvl_4_2, .difficulty = DIFFICULTY_HARD, .prepare = make_veteran});
    studio.shoot("late", 300);
    for (const obj_Tech_Node& node : game.all<obj_Tech_Node>()) {
        // Named by the technology's number, which keeps the pictures of different nodes apart.
        shoot_node(studio, node, "technology-" + std::to_string(Tech(node.Value)));
    }
    for (const obj_Power_Up_Node& node : game.all<obj_Power_Up_Node>()) {
        shoot_node(studio, node, "power-up-" + std::to_string(node.My_Weapon));
    }
    // The circle is opened once and stays open while the rank changes beneath it.
    studio.tap(studio.over(game.the<obj_Command_Circle>().position()));
    for (int rank = 0; rank <= highest_command_level; ++rank) {
        game.player1().Command_Level = rank;
        // Nine tenths of the table's figure leaves the progress nearly full: an entry of 1000
        // gives 900. The cap keeps the highest ranks within what the game allows. The loop
        // includes the top rank, so the table needs an entry for it too.
        game.player1().EXP = std::min(g_Command_Level_EXP.at(rank) * 9 / 10, resource_cap);
        studio.shoot("rank-" + std::to_string(rank));
    }
}

void shoot_results(const std::string& prefix)
{
    Studio studio(prefix);
    studio.open_battle({.level = obj_lvl_1_4, .prepare = [](Game& game) { game.player1().EXP = 290; }});
    shoot_results_pages(studio, "promoted", Side::Player1);

    studio.relaunch();
    studio.open_battle({.level = obj_lvl_4_4, .difficulty = DIFFICULTY_HARD, .prepare = [](Game& game) {
                            // First again, because it sets the top rank and its experience, which
                            // the next two lines lower.
                            make_veteran(game);
                            game.player1().Command_Level = 3;
                            game.player1().EXP = 4990;
                        }});
    // Fills the list of losses as far as the last rank's ship limit, each a battleship with three
    // guns, to get the longest bill the results may have to show.
    studio.game().player1().Match_Ships_Lost.assign(
        g_Command_Level_Ship_Limit.back(),
        {.kind = obj_Battleship, .guns = {obj_Distance_Cannon, obj_SAM, obj_Rocket}});
    shoot_results_pages(studio, "costly", Side::Player1);

    for (const Side winner : {Side::Player1, Side::Player2}) {
        studio.relaunch();
        studio.open_battle({.level = obj_lvl_1_4, .stars = 2});
        // Both passes get the same objective, so the two pictures differ by the outcome alone.
        studio.game().current_level().Current_Objective = OBJECTIVE_MAX_LOSSES;
        // The objective is failed before the battle is decided, so the results already find it
        // lost.
        if (winner == Side::Player2) {
            studio.game().current_level().scr_Objective_Lost();
        }
        shoot_results_pages(studio, winner == Side::Player1 ? "replay-won" : "replay-lost", winner);
    }
    studio.relaunch();
    studio.open_battle({.level = obj_lvl_1_4, .prepare = [](Game& game) { game.player1().Scrap = 0; }});
    shoot_results_pages(studio, "lost", Side::Player2);
}

void shoot_win_screen(const std::string& prefix)
{
    Studio studio(prefix);
    studio.open_map({.level = final_level});
    // No campaign has been played here, so the totals are written in by hand, and before the room
    // is entered that shows them.
    obj_Player1& player = studio.game().player1();
    obj_Player2& enemy = studio.game().player2();
    player.Battles_Won = Levels_Array_i;
    player.Ships_Lost = enemy.Ships_Lost = 104;
    player.Aircraft_Lost = enemy.Aircraft_Lost = 1200;
    enemy.Battles_Won = 12;
    studio.game().go_to_room(rm_Win_Screen);
    // This screen unfolds slowly and needs far more frames than the others before its contents are
    // complete.
    studio.shoot("screen", 1500);
}

/*
 * Turns a finished setup into a running battle. start_battle plays the opening sound, spawns the
 * level's ships and fortified guns, switches the battle and the screen to their live modes, and
 * last creates the enemy's driver, its carrier and the battle's interface. The player's carrier is
 * not created here but looked up, so it must already exist when its quadrants are marked.
 */
#include "battlefield/setup/match_start.hpp"

#include "ai/driver.hpp"
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/board_geometry.hpp"
#include "campaign/level_record.hpp"
#include "core/game_controller.hpp"
#include "core/rooms.hpp"
#include "squadrons/hud/launch_bar.hpp"
#include "units/carriers/carrier.hpp"
#include "units/carriers/enemy_carrier.hpp"
#include "units/gun_mounts.hpp"
#include "units/spawn.hpp"

namespace {

constexpr int silence_after_start = 10;
constexpr Point enemy_station{Tile_X(3), Tile_Y(1)};

void sound_the_start(Game& game)
{
    if (!game.controller().g_Sound_On) {
        return;
    }
    if (!game.in_room(rm_lvl_1_1)) {
        game.audio().play(snd_Engage, {.priority = 50});
    }
    // Comes after snd_Engage, so the start is sounded before the effects go silent.
    game.controller().mute_effects_for(silence_after_start);
}

void spawn_enemy(Game& game)
{
    Level_Record& level = game.current_level();
    // Emptied first, so that the list holds handles to this battle's ships alone, in the order of
    // level.Ships. The fortified guns below are not entered in it.
    level.Spawned_Ships.clear();
    for (const Fleet_Entry& row : level.Ships) {
        Armed_Unit& ship = spawn_unit(game, row);
        // Everywhere else the enemy's technology decides a ship's hit points.
        if (game.in_room(rm_lvl_1_2)) {
            ship.HP = row.hit_points;
        }
        level.Spawned_Ships.emplace_back(&ship);
    }
    for (const Fleet_Entry& row : level.Fortified_Guns) {
        spawn_unit(game, row);
    }
}

void build_battle(Game& game)
{
    game.create<AI>({});
    auto& enemy_carrier = game.create<obj_AI_Carrier>(enemy_station);
    // The carrier covers several quadrants, and each of them has to point to the same object.
    for (const Quad quad : enemy_carrier_block) {
        game.battle().occupy(quad, QUAD_PLAYER2_CARRIER, &enemy_carrier);
    }
    for (const Quad quad : player_carrier_block) {
        game.battle().occupy(quad, QUAD_PLAYER1_CARRIER, game.first<obj_Carrier>());
    }
    game.create<obj_Battle_UI>({x_Half, g_Battle_UI_Height});
}

} // namespace

void start_battle(Game& game)
{
    sound_the_start(game);
    spawn_enemy(game);
    game.the<obj_Board_Controller>().Refresh_Circle_Array = true;
    game.battle().Battle_Mode = Battle_Phase::Live;
    game.controller().change_mode(Screen_Mode::Battle);
    build_battle(game);
}

/*
 * Shows the wrecks of a won mission as two blocks of icons and later bursts them into salvage.
 * Parade::step() creates one icon, waits for it to shrink to its resting size and then creates the
 * next; a single running count decides whether that is an enemy ship, the base or one of the
 * player's losses. Both lists are read afresh at each step, so they must keep their order and
 * length while the parade runs. The icons step and draw themselves until explode() removes them.
 */
#include "campaign/results/parade.hpp"

#include "assets.hpp"
#include "battlefield/board_geometry.hpp"
#include "campaign/level_record.hpp"
#include "campaign/results/results_style.hpp"
#include "campaign/results/rewards.hpp"
#include "campaign/results/salvage.hpp"
#include "core/data/texts.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_controller.hpp"
#include "core/player_records.hpp"
#include "hub/progress.hpp"
#include "units/carriers/carrier_base.hpp"
#include "units/effects/explosions.hpp"
#include "units/weapons/guns.hpp"

namespace {

constexpr double icon_angle = 45;
constexpr double carrier_slant = 20; ///< Its picture is turned this far already.
constexpr double ship_end_scale = 0.3;
constexpr double carrier_end_scale = 0.6;
constexpr double base_size = 0.65; ///< Of a rig or an airfield, so that it fits between its neighbours.
constexpr double gun_size = 0.6;
constexpr double gun_spread = 0.8;
constexpr int side_color_frame = 1;
constexpr double crowded_size = 0.65;
constexpr double shrink_factor = 0.8;
constexpr double row_spacing = UI_y(0.08);
constexpr double heading_height = 115; ///< Above the first row.

constexpr int pieces_of_a_wreck = 5;
constexpr int pieces_of_a_shared_wreck = 3; ///< And as many again for the Scrap Factory.

/// As many as the box has room for.
constexpr int most_losses_shown = 12;

// A block of icons that fills from left to right and then downward. Icons count from 0: with six
// to a row, icon 7 stands in the second column of the second row.
struct Icon_Rows {
    Point first;
    double spacing;
    int icons_to_a_row;

    constexpr Point place_of(int icon) const
    {
        const int row = icon / icons_to_a_row;
        return first + Point{spacing * (icon % icons_to_a_row), row_spacing * row};
    }

    /// At full size, long hulls in several rows would lie across each other and leave the box.
    constexpr double icon_size(std::size_t icons) const
    {
        return static_cast<int>(icons) > icons_to_a_row ? crowded_size : 1;
    }
};

constexpr Icon_Rows enemy_rows{.first = {UI_x(0.18), UI_y(0.4)}, .spacing = UI_x(0.13), .icons_to_a_row = 6};
constexpr Icon_Rows player_rows{.first = {UI_x(0.2), UI_y(0.65)}, .spacing = UI_x(0.26), .icons_to_a_row = 3};

/// A third row of the enemy's would run into the player's heading, so such a parade starts a row higher.
Point enemy_parade_lift(const Game& game)
{
    // The base takes the place after the last ship, so 12 ships already make 13 icons and open a
    // third row. That is why equality counts here.
    const bool three_rows = std::ssize(game.current_level().Ships) >= 2 * enemy_rows.icons_to_a_row;
    return {0, three_rows ? -row_spacing : 0};
}

/// A fourth row of losses would touch the edge of the box.
Point losses_lift(const Game& game)
{
    // Nine losses fill three rows, and the tenth opens the fourth.
    const bool four_rows = std::ssize(game.player1().Match_Ships_Lost) > 3 * player_rows.icons_to_a_row;
    return {0, four_rows ? -row_spacing / 3 : 0};
}

} // namespace

obj_Match_Ender_Ship::obj_Match_Ender_Ship(const Fleet_Entry& wreck, Color side_color, double size)
    : Ship(wreck), side_color(side_color), size(size)
{
    depth = results_piece_depth;
}

void obj_Match_Ender_Ship::step()
{
    // A ship starts at 2 and loses a fifth of its scale in each step. The ninth step takes it to
    // about 0.27, just below its end; the tenth sets it to exactly 0.3 and ends the appearance. A
    // carrier settles at 0.6 in its seventh step.
    const double End_Scale = is_carrier() ? carrier_end_scale : ship_end_scale;
    appearing = Image_Scale > End_Scale;
    Image_Scale = appearing ? Image_Scale * shrink_factor : End_Scale;
}

void obj_Match_Ender_Ship::explode(Match_Rewards& rewards)
{
    fling_scrap();
    make_explosion(game(), position(), 1).depth = results_effect_depth;
    if (game().controller().g_Sound_On) {
        game().scr_RSound(snd_Explosion, 0, 0.5, 0.5);
    }
    for (const std::optional<Kind>& gun : Ship.guns) {
        // Reckoned before scr_Get_Gun() is given the rewards, so it counts only the guns dropped
        // so far. With four of them, the next place is the first of the second row.
        const Point slot = gun_slot_place(static_cast<int>(rewards.Dropped_Guns.size()));
        if (gun && scr_Get_Gun(game(), rewards, *gun)) {
            game().create<obj_Gun_Salvage>(position(), *gun, slot);
        }
    }
    // Comes last, as everything above starts from this icon's position.
    destroy();
}

void obj_Match_Ender_Ship::fling_scrap()
{
    // When the factory shares, a wreck throws three pieces to each side, six in all instead of
    // five. Their number has no bearing on the amount of scrap earned.
    const bool factory_shares = world_1_is_finished(game());
    for (int piece = 0; piece < (factory_shares ? pieces_of_a_shared_wreck : pieces_of_a_wreck); ++piece) {
        game().create<obj_Scrap_Salvage>(position(), mission_scrap_place);
        if (factory_shares) {
            game().create<obj_Scrap_Factory_Salv>(position());
        }
    }
}

void obj_Match_Ender_Ship::draw(Canvas& canvas)
{
    const double scale = Image_Scale * size;
    if (!is_carrier()) {
        draw_ship(canvas, scale);
    } else if (const Sprite* const base = game().current_level().Sprite_Change) {
        // A level that sets Sprite_Change has this picture in place of the carrier's.
        draw_base(canvas, *base, scale * base_size);
    } else {
        canvas.draw_sprite(spr_Enemy_Carrier, position(),
                           {.scale = scale, .angle = icon_angle - carrier_slant});
    }
}

/// An oil rig or an airfield, turned and stretched as on the board.
void obj_Match_Ender_Ship::draw_base(Canvas& canvas, const Sprite& base, double scale) const
{
    const Scale stretched{obj_Carriers::hull_scale.x * scale, obj_Carriers::hull_scale.y * scale};
    canvas.draw_sprite(base, position(), {.scale = stretched, .angle = 180});
    // The frame in the side's colour is laid over the plain one only if the sprite has it.
    // draw_ship() makes no such test, so the sprite of each ship needs that frame.
    if (base.frames > side_color_frame) {
        canvas.draw_sprite(
            base, position(),
            {.frame = side_color_frame, .scale = stretched, .angle = 180, .color = side_color});
    }
}

void obj_Match_Ender_Ship::draw_ship(Canvas& canvas, double scale) const
{
    const Ship_Info& info = ship_info(Ship.kind);
    canvas.draw_sprite(*info.sprite, position(), {.scale = scale, .angle = icon_angle});
    canvas.draw_sprite(*info.sprite, position(),
                       {.frame = side_color_frame, .scale = scale, .angle = icon_angle, .color = side_color});
    for (std::size_t slot = 0; slot < Ship.guns.size(); ++slot) {
        // A gun finds its mount by slot number, and empty slots keep theirs, so gun_slot_offsets
        // must run parallel to the guns. On a settled ship of full size the gun is drawn at 0.3 *
        // 0.6 = 0.18.
        if (const std::optional<Kind> gun = Ship.guns[slot]) {
            const Point mount =
                point_ahead(position(), icon_angle, info.gun_slot_offsets[slot] * scale * gun_spread);
            canvas.draw_sprite(scr_Whats_The_Sprite(*gun), mount,
                               {.scale = scale * gun_size, .angle = icon_angle});
        }
    }
}

void Parade::step(Game& game)
{
    if (latest && latest->is_appearing()) {
        return;
    }
    const std::vector<Fleet_Entry>& sunk = game.current_level().Ships;
    const std::vector<Fleet_Entry>& lost = game.player1().Match_Ships_Lost;
    const int enemy_ships = static_cast<int>(sunk.size());
    // With four enemy ships, counts 0 to 3 are the ships, 4 is the base and 5 gives loss 0. Until
    // then the value is negative and would pass the test against the losses, so the enemy's branch
    // has to come first.
    const int loss = shown - enemy_ships - 1;

    if (shown <= enemy_ships) {
        // The base has no entry in the level's ships, so one is made up for it; indexing the list
        // at that count would run past its end.
        const Fleet_Entry wreck =
            shown < enemy_ships ? sunk[shown] : Fleet_Entry{.kind = Kind::obj_AI_Carrier};
        // The base counts toward the crowding too: six ships and the base make seven icons, which
        // are drawn at the smaller size.
        latest =
            &game.create<obj_Match_Ender_Ship>(enemy_rows.place_of(shown) + enemy_parade_lift(game), wreck,
                                               g_Enemy_Color, enemy_rows.icon_size(sunk.size() + 1));
        ++shown;
    } else if (loss < std::ssize(lost) && loss < most_losses_shown) {
        latest =
            &game.create<obj_Match_Ender_Ship>(player_rows.place_of(loss) + losses_lift(game), lost[loss],
                                               g_Player_Color, player_rows.icon_size(lost.size()));
        ++shown;
    }
}

// The enemy's heading rises together with its rows. The player's keeps its place, even when
// losses_lift() moves the icons up.
void Parade::draw_headings(const Game& game, Canvas& canvas)
{
    const Text_Style style{.font = Normal30, .color = UI_Whitish, .scale = 0.8};
    draw_shadowed_text(canvas, texts::enemy_ships_destroyed,
                       Point{x_Half, enemy_rows.first.y - heading_height} + enemy_parade_lift(game), style);
    draw_shadowed_text(canvas, texts::friendly_ships_lost, {x_Half, player_rows.first.y - heading_height},
                       style);
}

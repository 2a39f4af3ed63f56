// A surface unit's life: its set-up, its entry into the battle, its picture and its death.
// How it moves is in ship_movement.cpp.

#include "units/ships/ship.hpp"

#include "ai/driver.hpp"
#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/particle_types.hpp"
#include "campaign/level_record.hpp"
#include "core/data/balance.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_controller.hpp"
#include "core/player_records.hpp"
#include "core/ui/style.hpp"
#include "units/effects/debris.hpp"

namespace {

constexpr double player_start_heading = 150;
constexpr double enemy_start_heading = 210;
constexpr double start_heading_spread = 5;

// The frames of every hull's sprite.
constexpr int hull_frame = 0;
constexpr int side_color_frame = 1;
constexpr int shadow_frame = 2;

} // namespace

obj_Ships::obj_Ships(Kind kind, const Sprite& sprite, Scale scale)
    : Armed_Unit(kind), Move_Speed(Ship_Move_Speed * 1.5), Rotation_Speed(Ship_Rotation_Speed)
{
    Type = Target_Class::Surface;
    unitSIGHT_RADIUS = g_Ship_Sight * x_Quad_Width;
    shown_sprite = &sprite;
    image_scale = scale;
    visible = false; // Until its first step has mounted its guns.
}

// The order matters: the quadrant decides the side, the side selects the tech level behind the hit
// points and the code for the claim, and the picture is turned once the heading is set.
void obj_Ships::on_create()
{
    My_Quad = quad_at(position());
    scr_Ship_Player_Side();
    scr_Get_Info_Ships();
    game().battle().occupy(My_Quad, occupant_code(Player_Side), this);
    turn_picture();
}

void obj_Ships::scr_Ship_Player_Side()
{
    // The boundary row itself belongs to the player.
    const bool players = My_Quad.row >= y_Quad_Player_Boundry;
    Player_Side = players ? Side::Player1 : Side::Player2;
    Health_Bar_Color = signal_color_of(Player_Side);
    Radar_Color = radar_color_of(Player_Side);
    mark.Tactical_Target_Color = players ? colors::red : colors::green;
    set_direction((players ? player_start_heading : enemy_start_heading) +
                  game().random.real(-start_heading_spread, start_heading_spread));
}

void obj_Ships::scr_Get_Info_Ships()
{
    const Ship_Info& info = ship_info(kind());
    Scrap_Value = info.scrap_value;
    Cool_Down = Cool_Down_Max = info.cool_down;
    Move_Distance = info.move_distance;
    // Each tech level adds a fixed amount to the base: 100 with 20 a level would give 140 at level
    // 2. Both fields start equal, so the unit begins undamaged.
    HP = HP_Total = info.full_hp + info.hp_levelup * game().player(Player_Side).tech_level(kind());

    Gun_Slots = info.gun_slots;
    for (int slot = 0; slot < Gun_Slots; ++slot) {
        fit_gun(slot, Kind::obj_Deck_Gun);
        // The offsets are given in the sprite's own pixels and shrink with it: 100 at a scale of
        // 0.2 becomes 20. The array has three entries, and `at` throws if a kind has more mounts.
        Gun_Slot_Offset.at(slot) = info.gun_slot_offsets.at(slot) * image_scale.y;
    }
}

// Called again and again until it succeeds, then never acts twice, because `Ready_For_Battle` is
// set. It waits for the battle screen, for the controller to finish initializing and for the AI
// driver to exist, since the roster index comes from that driver.
void obj_Ships::scr_Ready_Ship_For_Battle()
{
    if (Ready_For_Battle || game().mode() != Screen_Mode::Battle || game().controller().Initialize) {
        return;
    }
    auto* const driver = game().first<AI>();
    if (driver == nullptr) {
        return;
    }
    Ready_For_Battle = true;
    AI_Index = driver->enlist(*this);
    // Until now the hull has worn the light grey that the field starts with.
    My_Side_Color = livery_of(Player_Side);
    game().battle().occupy(My_Quad, occupant_code(Player_Side), this);
}

// The loss is recorded and the quadrant given up first, while the unit is still whole, because
// `blow_up` destroys it.
void obj_Ships::die(double debris_depth)
{
    record_loss();
    release_quad();
    blow_up();
    scr_Random_Spawner_Scrap_Explosion(game(), ship_wreckage, position(), debris_depth);
    game().scr_RSound(snd_Ship_Death, 30, 0.1);
    game().battle().Ripples.burst(Ripple, position(), 3);
}

void obj_Ships::record_loss()
{
    auto* const driver = game().first<AI>();
    // Without a driver nothing is recorded, not even the player's own loss.
    if (driver == nullptr) {
        return;
    }
    driver->report_sunk(*this);
    // Only the player's losses go into the level record, and they are kept with their guns.
    if (Player_Side == Side::Player1) {
        game().current_level().count_ship_lost();
        game().player1().Match_Ships_Lost.push_back({.kind = kind(), .guns = Gun_Slot});
    }
}

/// The breathing disc on a unit that may move, or that a power-up offers as a choice.
void obj_Ships::scr_Ship_Predraw(Canvas& canvas)
{
    // The two cases belong to different phases: a move is offered in the tactical phase on the
    // unit's own turn, a power-up's choice in the live phase.
    const bool may_move =
        game().in_battle(Battle_Phase::Tactical) && Move_Available && game().battle().Turn == Player_Side;
    const bool offered = game().phase() == Battle_Phase::Live && Ship_Highlight;
    if (!may_move && !offered) {
        return;
    }
    const Color color = signal_color_of(Player_Side);
    canvas.fill_circle(position(), x_Quad_Width * 0.1, {color, highlight.Pulsate_Alpha});
    // The pulse advances only when the disc is drawn, so it stands still while hidden. The first
    // circle uses the values before this call, the second those after it.
    highlight.advance();
    canvas.fill_circle(position(), highlight.Pulsate, {color, g_UI_Alpha * 0.3});
}

// Draws three frames of one sprite from the bottom up: the shadow, the hull and the side's color
// over it. `alpha` does not reach the shadow, so a caller that fades the hull must lower
// `shadow_darkness` as well.
void obj_Ships::draw_hull(Canvas& canvas, double shadow_darkness, double alpha) const
{
    canvas.draw_sprite(*shown_sprite, position() + Point{g_xShadow, g_yShadow},
                       {.frame = shadow_frame,
                        .scale = {image_scale.x * g_Shadow_Scale, image_scale.y * g_Shadow_Scale},
                        .angle = image_angle,
                        .color = colors::black,
                        .alpha = g_Shadow_Dark * shadow_darkness});

    Sprite_Style style{.frame = hull_frame, .scale = image_scale, .angle = image_angle, .alpha = alpha};
    canvas.draw_sprite(*shown_sprite, position(), style);
    // The style is reused, so the colored frame keeps the hull's scale, angle and alpha and lies
    // exactly over it.
    style.frame = side_color_frame;
    style.color = My_Side_Color;
    canvas.draw_sprite(*shown_sprite, position(), style);
}

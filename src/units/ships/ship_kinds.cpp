/*
 * Gives the destroyer, cruiser and battleship their shared step and their own pictures and hints.
 * `Warship::step` fixes the order of the work and leaves the hints to the derived classes. A
 * bought ship first shows its scrap assembly, which also hides its guns, and `draw_afloat` takes
 * over once that is done. The destroyer points out its hints at once, while the capital ships
 * start parked and delay theirs with an alarm.
 */
#include "units/ships/ship_kinds.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/particle_types.hpp"
#include "campaign/battle_end_camera.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/rooms.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "squadrons/hud/health_bars.hpp"
#include "squadrons/hud/threats.hpp"
#include "squadrons/power_ups/repair_wrench.hpp"
#include "units/effects/debris.hpp"
#include "units/weapons/guns.hpp"

#include <algorithm>

namespace {

constexpr double destroyer_scale = 0.2;
constexpr double cruiser_scale = 0.2;
constexpr double battleship_scale = 0.175;
constexpr double battleship_speed = 2;
constexpr double battleship_rotation_speed = 2;

/// A ship left idle outside this is brought back.
constexpr Rect sea_room{xQuad_Center(0) - 15, yQuad_Center(0) - 15, xQuad_Center(x_Quad_Count) + 15,
                        yQuad_Center(y_Quad_Count) + 15};

constexpr int hint_alarm = 0;
constexpr int hint_delay = 30;

Hint introduction_of(Kind capital_ship)
{
    // Every kind but the cruiser gets the battleship hint, so a new capital ship would need a case
    // here.
    return capital_ship == Kind::obj_Cruiser ? HINT_CRUISERS : HINT_BATTLESHIPS;
}

} // namespace

void Warship::on_create()
{
    obj_Ships::on_create();
    scr_Splash_Start_For_Ships(game(), position());
}

void Warship::step()
{
    offer_hints();
    scr_Ready_Ship_For_Battle();
    // Guns are mounted before the scrap is handled, so new turrets are hidden in the same step.
    mount_new_guns();
    if (Im_A_Sucker) {
        build_from_scrap();
    }
    animate_threat();
    ping_radar();
    sail();
    // The marker follows the sailing, so it lands on the new position.
    carry_marker();
    clear_reached_target_node();
    if (HP <= 0) {
        sink();
        // `sink` destroys the ship, so the rest of the step is skipped.
        return;
    }
    rock();
    if (game().any<obj_Battle_End_Cameraman>()) {
        // Nothing in this step turns the health display back on.
        Draw_Health = false;
    }
    // The constructor hid the ship. It appears only here, once its guns exist.
    visible = true;
}

void Warship::build_from_scrap()
{
    if (assembly.advance(game(), position())) {
        Im_A_Sucker = false;
        game().audio().play(snd_Splash);
        game().battle().Smoke_Trails.burst(part_Smoke_Puff_1, position(), 3);
        game().battle().Ripples.burst(Ripple, position(), 40);
    }
    // Runs on the finishing step as well, after the flag has been cleared, so the guns show up
    // together with the hull.
    for (const Handle<obj_Guns>& turret : turrets) {
        if (turret) {
            turret->Dont_Display = Im_A_Sucker;
        }
    }
}

/// The threat mark plays out first; only then does the under-fire bar follow the count.
void Warship::animate_threat()
{
    if (mark.Target_Step != Target_Mark::no_countdown) {
        --mark.Target_Step;
    }
    if (mark.Target_Step <= 0) {
        // The bar moves by at most one a step: from 1 it needs three steps to reach a count of 4.
        Under_Fire_Bar += std::clamp(Under_Fire - Under_Fire_Bar, -1, 1);
    }
    Under_Fire_Bar_Alpha = std::clamp(Under_Fire_Bar_Alpha + (Under_Fire_Bar > 0 ? 0.1 : -0.1), 0.0, 1.0);
}

void Warship::sail()
{
    steady_outside_live_phase();
    // Checked before navigating, so a ship that is cooling down has no move available when its
    // course is worked out.
    if (Cool_Down > 0) {
        Move_Available = false;
    }
    navigate();
    // Only an idle ship is brought back. One that is making a move may cross the edge on its way.
    if (!Move_Moving && !sea_room.contains(position())) {
        park();
        return_to_quad_center();
    }
    // Compares the position after sailing with the quadrant on record, so targets are reset only
    // when the ship has really changed quadrants.
    if (has_left_its_quad()) {
        scr_Tactical_Target_Reset(game());
        enter_new_quad();
    }
    turn_picture();
}

void Warship::sink()
{
    for (const obj_Repair_Wrench& wrench : game().all<obj_Repair_Wrench>()) {
        if (wrench.Target.is(this)) {
            game().destroy_all<obj_Repair_Wrench>();
        }
    }
    die(g_Depth_Projectile - 1);
    // Counted for whichever side owned the ship, unlike the level record, which takes only the
    // player's losses.
    ++game().player(Player_Side).Ships_Lost;
}

void Warship::draw(Canvas& canvas)
{
    if (Im_A_Sucker) {
        assembly.scr_Ship_Draw(canvas, position());
    } else {
        draw_afloat(canvas);
    }
}

obj_Destroyer::obj_Destroyer() : Warship(Kind::obj_Destroyer, spr_Destroyer, destroyer_scale) {}

void obj_Destroyer::offer_hints()
{
    const bool players_first_command = game().in_room(rm_lvl_1_3) && Player_Side == Side::Player1 &&
                                       game().in_battle(Battle_Phase::Tactical) &&
                                       game().battle().Turn == Side::Player1;
    if (players_first_command && scr_Popup_Qualify(game(), HINT_DECK_GUN)) {
        point_out(*this, HINT_DECK_GUN, GUI_y(0.3));
    }
    // Waits for the first hint to be marked as sent, so guns are explained before moves.
    if (game().info().Popup_Sent[HINT_DECK_GUN] && scr_Popup_Qualify(game(), HINT_DESTROYER_MOVES)) {
        point_out(*this, HINT_DESTROYER_MOVES, GUI_y(0.4));
    }
}

void obj_Destroyer::draw_afloat(Canvas& canvas)
{
    scr_Ship_Predraw(canvas);
    draw_hull(canvas);
}

void obj_Destroyer::draw_gui(Canvas& canvas)
{
    scr_Ships_Draw_Healthbar(canvas, *this);
}

Capital_Ship::Capital_Ship(Kind kind, const Sprite& sprite, Scale scale) : Warship(kind, sprite, scale)
{
    // A parked ship does not follow its route, even if it has waypoints.
    Parked = true;
}

void Capital_Ship::offer_hints()
{
    const Hint hint = introduction_of(kind());
    if (!Tutorial_Message_Sent && scr_Popup_Qualify(game(), hint)) {
        // This flag stops the ship itself from asking again, and the shared one below stops the
        // others.
        Tutorial_Message_Sent = true;
        // Marked at once, so that no sister ship asks for it meanwhile.
        game().info().Popup_Sent[hint] = true;
        alarm[hint_alarm] = hint_delay;
    }
}

void Capital_Ship::on_alarm(int /*index*/)
{
    // Whether the hint qualifies was settled when the alarm was set, so it is not asked again.
    point_out(*this, introduction_of(kind()), GUI_y(0.6));
}

obj_Cruiser::obj_Cruiser() : Capital_Ship(Kind::obj_Cruiser, spr_Cruiser, cruiser_scale) {}

void obj_Cruiser::draw_afloat(Canvas& canvas)
{
    scr_Ship_Predraw(canvas);
    draw_hull(canvas);
    scr_Ships_Draw_Healthbar(canvas, *this);
}

obj_Battleship::obj_Battleship() : Capital_Ship(Kind::obj_Battleship, spr_Battleship, battleship_scale)
{
    // The base constructor has already set the common speeds, and these replace them.
    Move_Speed = battleship_speed;
    Rotation_Speed = battleship_rotation_speed;
}

void obj_Battleship::draw_afloat(Canvas& canvas)
{
    draw_hull(canvas);
    scr_Ship_Predraw(canvas); // Over the hull, which would hide it.
    scr_Ships_Draw_Healthbar(canvas, *this);
}

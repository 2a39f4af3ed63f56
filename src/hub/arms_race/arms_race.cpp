/*
 * Runs the tech-tree screen: it builds the nodes, rank circle, header and OK button on entry,
 * announces pending level-ups one after the other, and leaves through a fade to black. The two
 * level-up flags are copied from the players' records, and each is cleared when its popup is
 * acknowledged; until then takes_presses keeps the nodes' and the circle's popups shut. step turns
 * the press on OK into a fade and, once that is dark enough, into a change to Mission Control.
 * Background_Alpha is moved on by draw, and the rank circle reads it too, so both pulse together.
 */
#include "hub/arms_race/arms_race.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/game_controller.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/fades.hpp"
#include "hub/arms_race/command_circle.hpp"
#include "hub/arms_race/level_up_popups.hpp"
#include "hub/arms_race/power_up_node.hpp"
#include "hub/arms_race/tech_node.hpp"
#include "hub/progress.hpp"
#include "hub/resource_bar.hpp"

#include <array>

namespace {

// Steps until a level-up is announced.
constexpr int scientist_delay = 17;
// Applies when no scientist comes first; after the scientist's popup the shorter delay below is
// used.
constexpr int enemy_delay = 30;
constexpr int enemy_delay_after_scientist = 15;

// Opacity of the black fade at which the screen is handed over, before it is fully dark.
constexpr double dark_enough_to_leave = 0.8;
constexpr double background_pulse_step = 0.025;
constexpr double dimmest_background = 0.1;
constexpr Color navy{0, 0, 128};
constexpr Color radar_tint{60, 130, 255}; ///< Leaves green to the nodes that can be bought.

/// The lines of the tree's picture meet these places, which are fractions of the screen.
template <typename Subject>
struct Node_Place {
    Subject subject;
    double x;
    double y;
    double icon_scale;

    constexpr Point position() const { return {UI_x(x), UI_y(y)}; }
};

// Each entry becomes one obj_Tech_Node in create_nodes, so a technology without an entry here gets
// no node.
constexpr std::array<Node_Place<Kind>, 11> technology_places{{
    {.subject = Kind::obj_Destroyer, .x = 0.67, .y = 0.68, .icon_scale = 0.55},
    {.subject = Kind::obj_Cruiser, .x = 0.79, .y = 0.77, .icon_scale = 0.4},
    {.subject = Kind::obj_Battleship, .x = 0.79, .y = 0.87, .icon_scale = 0.4},
    {.subject = Kind::obj_Deck_Gun, .x = 0.74, .y = 0.415, .icon_scale = 0.6},
    {.subject = Kind::obj_AA_Gun, .x = 0.74, .y = 0.325, .icon_scale = 0.6},
    {.subject = Kind::obj_SAM, .x = 0.74, .y = 0.24, .icon_scale = 0.6},
    {.subject = Kind::obj_Rocket, .x = 0.43, .y = 0.24, .icon_scale = 0.6},
    {.subject = Kind::obj_Distance_Cannon, .x = 0.43, .y = 0.32, .icon_scale = 0.6},
    {.subject = Kind::obj_Carrier, .x = 0.25, .y = 0.67, .icon_scale = 0.4},
    {.subject = Kind::obj_Fighter, .x = 0.25, .y = 0.77, .icon_scale = 0.25},
    {.subject = Kind::obj_Bomber, .x = 0.25, .y = 0.87, .icon_scale = 0.5},
}};

constexpr std::array<Node_Place<Power_Up>, 7> power_up_places{{
    {.subject = WEAPON_SCRAP_FACTORY, .x = 0.26, .y = 0.47, .icon_scale = 0.4},
    {.subject = WEAPON_SCRAP_REBUILDER, .x = 0.26, .y = 0.47, .icon_scale = 1},
    {.subject = WEAPON_SHIP_REPAIR, .x = 0.08, .y = 0.51, .icon_scale = 0.4},
    {.subject = WEAPON_AFTERBURNER, .x = 0.08, .y = 0.45, .icon_scale = 0.4},
    {.subject = WEAPON_FIREBOMB, .x = 0.24, .y = 0.39, .icon_scale = 0.4},
    {.subject = WEAPON_DECOY_FLARES, .x = 0.15, .y = 0.30, .icon_scale = 0.4},
    {.subject = WEAPON_MOAB, .x = 0.15, .y = 0.22, .icon_scale = 0.4},
}};

} // namespace

void obj_Arms_Race::on_create()
{
    depth = tech_tree_depth;
    // step takes whichever obj_Clear_To_Black it finds for its own way out. One left from the way
    // in, already dark, would let a press on OK leave without a fade.
    game().destroy_all<obj_Clear_To_Black>();
    game().create<Fade_From_Black>({});

    OK_Button = &game().create<obj_Generic_Button>({x_Half, y_Bottom}, spr_AR_OK_Button);
    // The button shares the nodes' layer, so popups, which lie further forward, cover it.
    OK_Button->depth = tech_node_depth;
    OK_Button->Draw_Alpha = 1;

    schedule_level_ups();
    create_nodes();
    // The circle is given this screen because it reads Background_Alpha and sets Popup on it.
    game().create<obj_Command_Circle>({UI_x(0.53), UI_y(0.49)}, *this);
    game().create<obj_AR_Header>({x_Left, y_Top});
}

void obj_Arms_Race::schedule_level_ups()
{
    Player1_Levelup = game().player1().Need_Level_Up;
    Player2_Levelup = game().player2().Need_Level_Up;
    // Starts at most one alarm. With both level-ups pending, the scientist comes after 17 steps,
    // and scientist_acknowledged starts the enemy's alarm, so the two popups do not overlap.
    if (Player1_Levelup) {
        alarm[scientist_alarm] = scientist_delay;
    } else if (Player2_Levelup) {
        alarm[enemy_alarm] = enemy_delay;
    }
}

void obj_Arms_Race::create_nodes()
{
    for (const auto& place : technology_places) {
        game().create<obj_Tech_Node>(place.position(), *this, place.subject, place.icon_scale);
    }
    // The factory and the rebuilder share one place.
    const Power_Up absent = world_1_is_finished(game()) ? WEAPON_SCRAP_REBUILDER : WEAPON_SCRAP_FACTORY;
    // Until world 1 is finished the rebuilder holds the shared place, and from then on the factory
    // does. Six of the seven entries become nodes either way; creating both would put one on top
    // of the other.
    for (const auto& place : power_up_places) {
        if (place.subject != absent) {
            game().create<obj_Power_Up_Node>(place.position(), *this, place.subject, place.icon_scale);
        }
    }
}

void obj_Arms_Race::on_alarm(int index)
{
    constexpr Point middle{UI_x(0.5), UI_y(0.5)};
    // Two alarms are set on this screen, so an index other than the scientist's means the enemy's.
    if (index == scientist_alarm) {
        game().create<obj_Player1_Levelup>(middle);
        game().play_if_sound_on(snd_New_Scientist);
    } else {
        game().create<obj_Player2_Levelup>(middle, scr_Player2_Levelups(game()));
        game().play_if_sound_on(snd_Alarm);
    }
}

void obj_Arms_Race::scientist_acknowledged()
{
    // While the enemy's level-up is still to come, its flag keeps takes_presses false. That covers
    // the 15 steps in which no popup is open yet, when a node could otherwise be opened under the
    // one to come.
    Player1_Levelup = false;
    if (Player2_Levelup) {
        alarm[enemy_alarm] = enemy_delay_after_scientist;
    } else {
        // step may have set Changing just before the popup opened. Once it is cleared, step checks
        // the button, may_leave and the fade again before leaving.
        Changing = false;
    }
}

void obj_Arms_Race::enemy_level_up_acknowledged()
{
    Player2_Levelup = false;
    Changing = false;
}

/// A player who can research the destroyer is kept here until it is done: the next mission needs it.
bool obj_Arms_Race::may_leave() const
{
    const obj_Player1& player = game().player1();
    // Either condition is enough: without the destroyer, a single point of Science still keeps the
    // player here, while none at all lets them go.
    return player.owns(Kind::obj_Destroyer) || player.Science <= 0;
}

void obj_Arms_Race::step()
{
    // Nothing moves towards the exit under a pause or an open level-up popup; a press on OK made
    // earlier waits until both are gone.
    if (game().paused() || game().any<Level_Up_Popup>()) {
        return;
    }
    // A press on OK is never cleared: it takes effect as soon as it may.
    if (Changing) {
        game().controller().change_mode(Screen_Mode::Mission_Control);
    } else if (OK_Button && OK_Button->Pressed && may_leave()) {
        // Leaving is spread over several steps. The first finds no fade and creates one, later
        // ones watch it darken to 0.8 and set Changing, and the step after that changes the mode.
        // nearly_equal catches an alpha that rounding has left just short of 0.8.
        if (const auto* const fade = game().first<obj_Clear_To_Black>()) {
            Changing = fade->Fade_Alpha >= dark_enough_to_leave ||
                       nearly_equal(fade->Fade_Alpha, dark_enough_to_leave);
        } else {
            game().create<obj_Clear_To_Black>({});
        }
    }
}

void obj_Arms_Race::draw(Canvas& canvas)
{
    canvas.fill_rectangle(home_view, {mix(colors::black, navy, 0.2)});
    canvas.draw_sprite(spr_Radar_Backdrop, {x_Left, y_Top},
                       {.scale = 1.5, .color = radar_tint, .alpha = 0.5});
    canvas.draw_sprite(spr_AR_Board, {x_Left, y_Top});
    // Advances the pulse once per draw, before the tree uses it, so the first picture already has
    // an alpha of 0.025.
    pulse_background();
    canvas.draw_sprite(spr_AR_Tech_Tree, {UI_x(0.5), UI_y(0.45)}, {.alpha = Background_Alpha});
}

void obj_Arms_Race::pulse_background()
{
    Background_Alpha += Fade_In ? background_pulse_step : -background_pulse_step;
    // Sets the direction for the next call: a rise turns at 1, and a fall at 0.1 or just below.
    // The first rise starts from 0 and takes about 40 draws, later swings about 36. Testing with <
    // and <= and not for equality means that rounding cannot carry the value past a turning point.
    Fade_In = Fade_In ? Background_Alpha < 1 : Background_Alpha <= dimmest_background;
}

void obj_AR_Header::draw(Canvas& canvas)
{
    canvas.draw_sprite(spr_AR_Header, position());
    // The resources appear once the fade-in has gone.
    if (!game().any<Fade_From_Black>()) {
        scr_Draw_Resources(game(), canvas, UI_y(0.045), UI_WhitishBlue);
    }
    canvas.draw_text(texts::arms_race, {UI_x(0.965), UI_y(0.1)},
                     {.font = AR30,
                      .color = UI_Whitish,
                      .scale = 1.15,
                      .align = Align::Right,
                      .vertical_align = Vertical_Align::Middle});
}

void draw_popup_panel(Canvas& canvas, Point anchor)
{
    // Darkens what has been drawn so far, so the caller must lie in front of the nodes; the rank
    // circle moves to tech_popup_depth for this. The header is further forward and stays bright.
    canvas.fill_rectangle(home_view, {colors::black, 0.75});
    canvas.draw_sprite(spr_AR_Popup, anchor);
}

/*
 * Holds the effects that a pressed button runs again and again until one returns true. Button_Mode
 * is their memory between runs: idle does the setup, armed waits for a choice or a timer, and
 * engaged waits for bombs. The player's choice arrives through shared state, as
 * Weapon_Selected_Ship on the board or Primary_Target on the turn controller. Both slots use these
 * fields and the ship highlights, so an effect clears an old choice before it asks.
 */
#include "assets.hpp"
#include "battlefield/board_controller.hpp"
#include "battlefield/turn_controller.hpp"
#include "squadrons/power_ups/power_up_button.hpp"
#include "squadrons/power_ups/repair_wrench.hpp"
#include "units/aircraft/aircraft.hpp"
#include "units/ships/ship.hpp"
#include "units/target_markers.hpp"
#include "units/weapons/bomb.hpp"

namespace {

/// The flares burn until the live phase has this many steps left.
constexpr int last_flare_step = 2;

void set_on_players_aircraft(Game& game, bool obj_Aircraft::*flag, bool value)
{
    for (obj_Aircraft& aircraft : game.all<obj_Aircraft>()) {
        if (aircraft.Player_Side == Side::Player1) {
            aircraft.*flag = value;
        }
    }
}

} // namespace

bool Power_Up_Button::Weapon_Script(Power_Up power_up)
{
    switch (power_up) {
    case WEAPON_SHIP_REPAIR: return scr_wp_Repair();
    case WEAPON_AFTERBURNER: return scr_wp_Afterburner();
    case WEAPON_DECOY_FLARES: return scr_wp_Flare();
    case WEAPON_FIREBOMB: return scr_wp_Firebomb();
    case WEAPON_MOAB: return scr_wp_MOAB();
    // An effect that is not listed leaves the power-up in its slot.
    default: return false;
    }
}

bool Power_Up_Button::scr_wp_Repair()
{
    auto& board = game().the<obj_Board_Controller>();
    if (Button_Mode == POWERUP_IDLE) {
        Button_Mode = POWERUP_ARMED;
        board.clear_selection();
        board.Weapon_Selected_Ship = {};
        board.Weapon_Selection = true;
    }
    // Takes the answer and clears it in one go, so that one touch cannot serve both slots.
    Battle_Unit* const ship = std::exchange(board.Weapon_Selected_Ship, {}).get();
    if (ship == nullptr) {
        // The other slot may hold a repair too and have had its answer. This one waits for the next touch.
        board.Weapon_Selection = board.Weapon_Selection || !game().pointer().held;
        // Repeated in each waiting run, because the other slot may have switched the highlights
        // off when it got its choice.
        highlight_ships(Side::Player1);
        return false;
    }
    board.Weapon_Selection = false;
    highlight_ships(std::nullopt);
    game().create<obj_Repair_Wrench>(ship->position(), *ship);
    return true;
}

bool Power_Up_Button::scr_wp_Afterburner()
{
    // The flag is set once, on the aircraft that exist at this moment.
    set_on_players_aircraft(game(), &obj_Aircraft::Afterburning, true);
    game().scr_RSound(snd_Take_Off, 9, 0.1);
    return true;
}

bool Power_Up_Button::scr_wp_Flare()
{
    Button_Mode = POWERUP_ARMED;
    const bool burnt_out = game().the<obj_Turn_Controller>().Live_Timer <= last_flare_step;
    // Written anew in each run, so aircraft that appear later get flares too. With 3 steps left
    // they still burn; at 2 this same line puts them out and the power-up is used up.
    set_on_players_aircraft(game(), &obj_Aircraft::Flare_On, !burnt_out);
    return burnt_out;
}

bool Power_Up_Button::scr_wp_Firebomb()
{
    return convert_bombs(&obj_Bomb::Fire_Bomb);
}

bool Power_Up_Button::scr_wp_MOAB()
{
    return convert_bombs(&obj_Bomb::MOAB);
}

// The player taps a target, and the first bombs that fall on it are special.
bool Power_Up_Button::convert_bombs(bool obj_Bomb::*special_kind)
{
    auto& turns = game().the<obj_Turn_Controller>();
    if (Button_Mode == POWERUP_IDLE) {
        Button_Mode = POWERUP_ARMED;
        turns.Primary_Target = {};
        highlight_ships(Side::Player2);
    }
    if (Button_Mode == POWERUP_ARMED) {
        if (!turns.Primary_Target) {
            return false;
        }
        Button_Mode = POWERUP_ENGAGED;
        // Keeps its own handle, so a later change of Primary_Target does not move the strike.
        // Control then falls through, and bombs are looked for in the same run.
        Bomb_Target = turns.Primary_Target;
        highlight_ships(std::nullopt);
    }
    // The target is gone before a bomb was converted. The slot stays full, and a new press starts
    // over with a new choice.
    if (!Bomb_Target) {
        Button_Mode = POWERUP_IDLE;
        Pressed = false;
        return false;
    }
    bool Bomb_Released = false;
    for (obj_Bomb& bomb : game().all<obj_Bomb>()) {
        // A bomb matches through the marker of its target. If three bombs are aimed at it in this
        // run, all three turn special; with none, the button stays engaged and looks again.
        if (bomb.TargetID && Bomb_Target.is(bomb.TargetID->Self_Target_Instance.get())) {
            bomb.*special_kind = true;
            Bomb_Released = true;
        }
    }
    return Bomb_Released;
}

void Power_Up_Button::highlight_ships(std::optional<Side> side) const
{
    for (obj_Ships& ship : game().all<obj_Ships>()) {
        // An empty side equals no ship's side, so passing nullopt switches all highlights off.
        ship.Ship_Highlight = ship.Player_Side == side;
    }
}

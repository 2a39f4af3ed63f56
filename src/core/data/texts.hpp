/*
 * Gathers the wording of the interface in one namespace of constants, grouped by the screen that
 * shows them. They are plain C strings, so a value has to be joined to them through a string type
 * or a formatter. Being inline, they can be included from many source files without clashing at
 * link time.
 */
#pragma once

/// The fixed texts of the interface. One that ends in a blank has a value put after it.
namespace texts {

// The match setup.
inline constexpr const char* ship_limit_reached = "SHIP LIMIT REACHED";
// Ends at the colon without a blank, unlike ship_limit further down, so a number joined directly
// would read LIMIT:5.
inline constexpr const char* limit = "LIMIT:";
inline constexpr const char* air = "AIR";
inline constexpr const char* sea = "SEA";
inline constexpr const char* defense = "DEFENSE";

// The battle.
inline constexpr const char* fortified_gun = "FORTIFIED GUN";
inline constexpr const char* power_plant = "POWER PLANT";
// The bare word. simulator_header has the same word with a blank after it, for a number to follow.
inline constexpr const char* simulator = "SIMULATOR";
inline constexpr const char* ready = "READY";
inline constexpr const char* choose_ship = "Choose Ship";
inline constexpr const char* choose_target = "Choose Target";
inline constexpr const char* bomber_target_marked = "Bomber Target Marked";
inline constexpr const char* decoys_armed = "Decoys Armed";

// The surrender panel.
inline constexpr const char* surrender = "Surrender?";
// A whole sentence with its full stop, so nothing is meant to be joined to it.
inline constexpr const char* destroy_carrier_for_scrap = "Destroy enemy carrier to earn scrap.";
inline constexpr const char* continue_battle = "CONTINUE";
inline constexpr const char* back = "BACK";
inline constexpr const char* ok = "OK";

// The results.
inline constexpr const char* enemy_ships_destroyed = "Enemy Ships Destroyed";
inline constexpr const char* friendly_ships_lost = "Friendly Ships Lost";
// With 350 put after it this reads Scrap: 350. Dropping the blank at the end would push the number
// against the colon.
inline constexpr const char* scrap = "Scrap: ";
inline constexpr const char* oil_earned = "Oil: ";
inline constexpr const char* exp_earned = "EXP: ";
// Shares its name with the C library's exp function. Code that pulls in this whole namespace
// beside the math header would find the bare name ambiguous, so write texts::exp.
inline constexpr const char* exp = "EXP";
inline constexpr const char* salvage = "SALVAGE";
inline constexpr const char* no_guns_salvaged = "NO GUNS SALVAGED";
inline constexpr const char* battle_was_lost = "The battle was lost.";
inline constexpr const char* replay_to_get_ahead =
    "Replay missions in the simulator to get ahead in the Arms Race.";
inline constexpr const char* take_this_and_continue = "Take this and continue the fight!";
inline constexpr const char* command_level = "Command Level ";
inline constexpr const char* guns = "Guns: ";
inline constexpr const char* objective = "Objective";
inline constexpr const char* destroy_enemy_carrier = "Destroy Enemy Carrier";
inline constexpr const char* objective_failed = "You failed to achieve the objective";
inline constexpr const char* promotion = "PROMOTION";
// Has no blank at the end, so a rank joined directly would run into the last word.
inline constexpr const char* promoted_to = "You've been promoted to";
inline constexpr const char* new_ship_limit = "NEW SHIP LIMIT: ";
inline constexpr const char* new_technology = "NEW TECHNOLOGY: ";

// The Arms Race.
inline constexpr const char* arms_race = "ARMS RACE";
inline constexpr const char* available = "AVAILABLE";
// Adding an int to this pointer does not append the number but skips characters: level + 3 points
// at the second E and shows EL. Convert the number to a string first.
inline constexpr const char* level = "LEVEL ";
// The price is part of the wording, so a change to the cost of research has to be made here as
// well.
inline constexpr const char* research_one_science = "RESEARCH (1 SCIENCE)";
inline constexpr const char* upgrade = "UPGRADE";
inline constexpr const char* oil = "OIL";
inline constexpr const char* go_back = "RETURN";
// Singular and complete in itself; level_limits below is a separate text, and neither takes a
// value.
inline constexpr const char* level_limit = "LEVEL LIMIT";
inline constexpr const char* ship_limit = "SHIP LIMIT: ";
inline constexpr const char* new_tech = "NEW TECH:";
inline constexpr const char* level_limits = "LEVEL LIMITS";
inline constexpr const char* equip = "EQUIP";
inline constexpr const char* equipped = "EQUIPPED";
inline constexpr const char* unequip = "X";
inline constexpr const char* quantity = "QUANTITY";
inline constexpr const char* left_slot = "LEFT SLOT";
inline constexpr const char* right_slot = "RIGHT SLOT";
inline constexpr const char* refine_scrap = "REFINE SCRAP";
inline constexpr const char* scientist_recovered = "You've recovered a Scientist.";
// The blank comes first here, because this piece goes behind another text and not in front of a
// value.
inline constexpr const char* plus_one = " + 1";
inline constexpr const char* scientist_can_research =
    "You can use the scientist to research a new technology!";
// Ends without a blank or a full stop, so a name joined directly would touch the last word.
inline constexpr const char* enemy_has_acquired = "Our intelligence reports that the enemy has aquired";

// Mission Control.
inline constexpr const char* battle_header = "BATTLE ";
// Together with the number 7 this gives BATTLE 7.
inline constexpr const char* simulator_header = "SIMULATOR ";
inline constexpr const char* all_simulator_missions_complete =
    "All Simulator Missions Complete. Replay to earn extra scrap.";
inline constexpr const char* rewards = "REWARDS:";
inline constexpr const char* combat_readiness = "COMBAT READINESS";
inline constexpr const char* start = "START";
// The arrow is an ordinary character of the text, as it is in continue_message.
inline constexpr const char* to_arms_race = "ARMS RACE >";

// Incoming messages.
inline constexpr const char* incoming_message = "INCOMING MESSAGE";
inline constexpr const char* continue_message = "CONTINUE >";
inline constexpr const char* power_up_also_from_replays =
    "You can also obtain this power-up by replaying missions in the simulator";

// The win screen.
inline constexpr const char* congratulations = "Congratulations Commander";
inline constexpr const char* you = "You";
inline constexpr const char* enemy = "Enemy";
// This label and the two after it end in a colon without a blank, while strategic_ability has one.
// A count joined directly here would read Battles Won:12.
inline constexpr const char* battles_won = "Battles Won:";
inline constexpr const char* aircraft_lost = "Aircraft Lost:";
inline constexpr const char* ships_lost = "Ships Lost:";
inline constexpr const char* strategic_ability = "Strategic Ability: ";
inline constexpr const char* unlock_hard_mode = "UNLOCK HARD MODE";

} // namespace texts

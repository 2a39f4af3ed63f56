/*
 * Supplies the sentence that introduces a level, chosen by a single switch over the levels. The
 * difficulty affects only the text of 2-3, where it sets the number of destroyers. That text is
 * put together at run time, which is why the function returns a std::string by value and not a
 * pointer to a literal.
 */
#include "core/data/campaign_tables.hpp"

std::string level_briefing(Level_Kind level, Difficulty_Level difficulty)
{
    using enum Level_Kind;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a level that has been added without a briefing.
    switch (level) {
    // The Drowned Isles
    case obj_lvl_1_1: return "Thread your bombers past the anti-air guns and strike the enemy's oil outpost.";
    case obj_lvl_1_2:
        return "Enemy aircraft are up, so send fighters to escort your bombers to the enemy carrier.";
    case obj_lvl_1_3:
        return "Anti-air ships blockade the airfield: sink them with destroyers, then send in the bombers.";
    case obj_lvl_1_4:
        return "Enemy destroyers are closing fast: keep them off your carrier while you sink theirs.";
    case obj_lvl_1_5: return "The command ship of the Drowned Isles lies ahead: sink it and the way is open.";

    // The Narrows
    case obj_lvl_2_1:
        return "A screen of anti-air escorts rings the enemy carrier, and your bombers need a gap in it.";
    case obj_lvl_2_2:
        return "The enemy has new artillery that can shell your ships from far beyond deck gun range.";
    case obj_lvl_2_3:
        // Relies on the numeric value of the difficulty: a value of 1 makes the text say 3.
        // Reordering or renumbering Difficulty_Level changes this sentence, and the count has to
        // agree with the fleet that the level really fields.
        return "Scouts count " + std::to_string(2 + difficulty) +
               " anti-ship destroyers escorting the enemy carrier.";
    case obj_lvl_2_4:
        return "Artillery covers the only channel, and any ship that lingers in it will be sunk.";
    case obj_lvl_2_5: return "Experimental ships in heavy armor are guarding the way out of the Narrows.";

    // The Iron Coast
    case obj_lvl_3_1: return "Six escorts stand between you and the first carrier of the Iron Coast.";
    case obj_lvl_3_2: return "A mixed fleet of cruisers and destroyers has put to sea to meet you.";
    case obj_lvl_3_3:
        return "These cruisers carry guns for both sea and sky, and destroyers guard their flanks.";
    case obj_lvl_3_4: return "A large fleet, armed with the best the enemy has, is waiting off the coast.";
    case obj_lvl_3_5: return "The Marshal has gathered every ship he has left for a last stand.";
    case obj_lvl_3_6: return "The enemy has raised islands from the sea bed and fortified every one of them.";

    // Capital Gulf
    case obj_lvl_4_1: return "Fire on this Halcyon outpost, Commander, and you start a new war.";
    case obj_lvl_4_2: return "Halcyon answers with armored battleships that carry ballistic missiles.";
    case obj_lvl_4_3: return "The enemy has dug in behind a jetty and dares you to come and get them.";
    case obj_lvl_4_4: return "The largest fleet ever launched bars the gulf, with submarines beneath it.";
    case obj_lvl_4_5: return "Strike Halcyon's capital and end this war.";
    }
    // Reached only by a value that matches none of the cases, which gets an empty briefing.
    return {};
}

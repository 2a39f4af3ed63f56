/*
 * Holds the enemy's forces for the whole campaign as two constant tables, one of ships and one of
 * fixed installations, and picks a level's rows from them. Each lookup walks its table from top to
 * bottom, copies the matching rows in table order and adds the hit points, which the rows do not
 * carry. Ships depend on the difficulty, installations do not. A level without rows gives an empty
 * vector, as the first level does for ships. No state is kept between calls, so each one builds a
 * fresh list that the caller owns.
 */
#include "campaign/enemy_fleets.hpp"

#include "core/data/unit_types.hpp"

#include <initializer_list>

namespace {

using enum Kind;
using enum Level_Kind;

// Given to every installation that is not a power plant; ships take their hit points from
// ship_info instead.
constexpr double fortified_gun_hit_points = 10000;
constexpr double power_plant_hit_points = 4500;

// One row of either table. Rows are filled by position, so the order of the fields is part of the
// tables: a unit without guns still needs its empty braces when a difficulty follows, as in the
// obj_Sub row at {3, 4} of obj_lvl_3_6.
struct Posting {
    Level_Kind level;
    Kind kind;
    // The first number runs from 1 to 6 in both tables. No level puts two postings on the same
    // quad, counting its ships and installations together, so look at both tables before adding or
    // moving one.
    Quad quad;
    // The count goes with the kind in every row: one for a destroyer, the tank or a fortified gun,
    // two for a cruiser, three for a battleship, none for obj_Sub or the power plant.
    Gun_Loadout guns;
    // The lowest difficulty at which the posting appears. It stands last so that a row can leave
    // it out and get the easiest. Only enemy_fleet reads it, so setting it on an installation
    // would change nothing.
    Difficulty_Level least_difficulty = DIFFICULTY_EASY;
};

// The enemy's battle plans know a level's ships by their order here.
constexpr std::initializer_list<Posting> ships{
    {obj_lvl_1_2, obj_Destroyer, {3, 5}, {obj_AA_Gun}},

    {obj_lvl_1_3, obj_Destroyer, {1, 5}, {obj_AA_Gun}},
    {obj_lvl_1_3, obj_Destroyer, {4, 4}, {obj_AA_Gun}},
    {obj_lvl_1_3, obj_Destroyer, {6, 4}, {obj_AA_Gun}},

    {obj_lvl_1_4, obj_Destroyer, {1, 3}, {obj_Deck_Gun}},
    {obj_lvl_1_4, obj_Destroyer, {5, 3}, {obj_Deck_Gun}},

    {obj_lvl_1_5, obj_Destroyer, {3, 4}, {obj_AA_Gun}},

    {obj_lvl_2_1, obj_Destroyer, {2, 3}, {obj_AA_Gun}},
    {obj_lvl_2_1, obj_Destroyer, {3, 3}, {obj_AA_Gun}},
    {obj_lvl_2_1, obj_Destroyer, {5, 3}, {obj_AA_Gun}},

    {obj_lvl_2_2, obj_Destroyer, {5, 3}, {obj_Distance_Cannon}},
    {obj_lvl_2_2, obj_Destroyer, {3, 3}, {obj_Deck_Gun}},

    {obj_lvl_2_3, obj_Destroyer, {2, 3}, {obj_Deck_Gun}},
    {obj_lvl_2_3, obj_Destroyer, {4, 3}, {obj_Deck_Gun}},
    {obj_lvl_2_3, obj_Destroyer, {1, 2}, {obj_Distance_Cannon}},
    {obj_lvl_2_3, obj_Destroyer, {5, 3}, {obj_Deck_Gun}, DIFFICULTY_HARD},

    {obj_lvl_2_4, obj_Destroyer, {5, 4}, {obj_Distance_Cannon}},
    {obj_lvl_2_4, obj_Destroyer, {2, 2}, {obj_AA_Gun}},
    {obj_lvl_2_4, obj_Destroyer, {2, 4}, {obj_Deck_Gun}},
    {obj_lvl_2_4, obj_Destroyer, {3, 4}, {obj_Distance_Cannon}, DIFFICULTY_HARD},

    {obj_lvl_2_5, obj_Cruiser, {5, 4}, {obj_Deck_Gun, obj_Deck_Gun}},
    {obj_lvl_2_5, obj_Cruiser, {3, 4}, {obj_Deck_Gun, obj_Deck_Gun}},
    {obj_lvl_2_5, obj_Cruiser, {2, 4}, {obj_Deck_Gun, obj_Deck_Gun}},
    {obj_lvl_2_5, obj_Destroyer, {2, 3}, {obj_AA_Gun}},
    {obj_lvl_2_5, obj_Destroyer, {4, 3}, {obj_AA_Gun}},

    {obj_lvl_3_1, obj_Cruiser, {2, 2}, {obj_AA_Gun, obj_Deck_Gun}},
    {obj_lvl_3_1, obj_Cruiser, {5, 2}, {obj_AA_Gun, obj_Deck_Gun}},
    {obj_lvl_3_1, obj_Destroyer, {1, 3}, {obj_Deck_Gun}},
    {obj_lvl_3_1, obj_Destroyer, {3, 3}, {obj_Deck_Gun}},
    {obj_lvl_3_1, obj_Destroyer, {4, 3}, {obj_Deck_Gun}},
    {obj_lvl_3_1, obj_Destroyer, {6, 3}, {obj_Deck_Gun}},

    {obj_lvl_3_2, obj_Destroyer, {2, 2}, {obj_AA_Gun}},
    {obj_lvl_3_2, obj_Destroyer, {5, 2}, {obj_AA_Gun}},
    {obj_lvl_3_2, obj_Cruiser, {2, 4}, {obj_Distance_Cannon, obj_Deck_Gun}},
    {obj_lvl_3_2, obj_Cruiser, {3, 4}, {obj_Distance_Cannon, obj_Deck_Gun}},
    {obj_lvl_3_2, obj_Cruiser, {4, 4}, {obj_Distance_Cannon, obj_Deck_Gun}},
    {obj_lvl_3_2, obj_Destroyer, {3, 3}, {obj_Distance_Cannon}},

    {obj_lvl_3_3, obj_Cruiser, {3, 3}, {obj_AA_Gun, obj_Distance_Cannon}},
    {obj_lvl_3_3, obj_Cruiser, {4, 3}, {obj_AA_Gun, obj_Distance_Cannon}},
    {obj_lvl_3_3, obj_Destroyer, {4, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_3, obj_Destroyer, {2, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_3, obj_Destroyer, {3, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_3, obj_Destroyer, {5, 4}, {obj_Deck_Gun}},

    {obj_lvl_3_4, obj_Cruiser, {3, 3}, {obj_AA_Gun, obj_Distance_Cannon}},
    {obj_lvl_3_4, obj_Cruiser, {2, 3}, {obj_AA_Gun, obj_Deck_Gun}},
    {obj_lvl_3_4, obj_Cruiser, {5, 3}, {obj_AA_Gun, obj_Deck_Gun}},
    {obj_lvl_3_4, obj_Cruiser, {6, 3}, {obj_Deck_Gun, obj_Distance_Cannon}},
    {obj_lvl_3_4, obj_Destroyer, {3, 4}, {obj_Rocket}},

    {obj_lvl_3_5, obj_Destroyer, {1, 3}, {obj_AA_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {2, 3}, {obj_Rocket}},
    {obj_lvl_3_5, obj_Destroyer, {5, 3}, {obj_AA_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {3, 3}, {obj_AA_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {4, 3}, {obj_Distance_Cannon}},
    {obj_lvl_3_5, obj_Destroyer, {6, 3}, {obj_Distance_Cannon}},
    {obj_lvl_3_5, obj_Destroyer, {1, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {2, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {3, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {4, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {5, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {6, 4}, {obj_Deck_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {5, 2}, {obj_AA_Gun}},
    {obj_lvl_3_5, obj_Destroyer, {2, 2}, {obj_AA_Gun}},

    {obj_lvl_3_6, obj_Cruiser, {3, 3}, {obj_Rocket, obj_AA_Gun}},
    {obj_lvl_3_6, obj_Cruiser, {4, 3}, {obj_Distance_Cannon, obj_Distance_Cannon}},
    {obj_lvl_3_6, obj_Sub, {6, 4}, {}},
    {obj_lvl_3_6, obj_Sub, {4, 4}, {}},
    {obj_lvl_3_6, obj_Sub, {1, 4}, {}},
    {obj_lvl_3_6, obj_Cruiser, {2, 3}, {obj_Deck_Gun, obj_Deck_Gun}, DIFFICULTY_HARD},
    {obj_lvl_3_6, obj_Cruiser, {5, 3}, {obj_Deck_Gun, obj_Deck_Gun}, DIFFICULTY_HARD},
    {obj_lvl_3_6, obj_Sub, {3, 4}, {}, DIFFICULTY_HARD},

    {obj_lvl_4_1, obj_Sub, {2, 5}, {}},
    {obj_lvl_4_1, obj_Sub, {1, 5}, {}},
    {obj_lvl_4_1, obj_Battleship, {3, 3}, {obj_Distance_Cannon, obj_Distance_Cannon, obj_SAM}},
    {obj_lvl_4_1, obj_Sub, {5, 5}, {}},
    {obj_lvl_4_1, obj_Sub, {6, 5}, {}},
    {obj_lvl_4_1, obj_Destroyer, {2, 4}, {obj_AA_Gun}},
    {obj_lvl_4_1, obj_Destroyer, {5, 4}, {obj_AA_Gun}},
    {obj_lvl_4_1, obj_Tank, {3, 5}, {obj_Rocket}},
    {obj_lvl_4_1, obj_Destroyer, {1, 2}, {obj_Rocket}},
    {obj_lvl_4_1, obj_Destroyer, {2, 2}, {obj_Rocket}},
    {obj_lvl_4_1, obj_Destroyer, {5, 2}, {obj_Rocket}},
    {obj_lvl_4_1, obj_Destroyer, {6, 2}, {obj_Rocket}},

    {obj_lvl_4_2, obj_Battleship, {2, 3}, {obj_Rocket, obj_Rocket, obj_Rocket}},
    {obj_lvl_4_2, obj_Destroyer, {1, 3}, {obj_AA_Gun}},
    {obj_lvl_4_2, obj_Destroyer, {3, 3}, {obj_SAM}},
    {obj_lvl_4_2, obj_Destroyer, {2, 4}, {obj_Deck_Gun}},
    {obj_lvl_4_2, obj_Destroyer, {2, 2}, {obj_Deck_Gun}},
    {obj_lvl_4_2, obj_Battleship, {5, 3}, {obj_Rocket, obj_Rocket, obj_Rocket}},
    {obj_lvl_4_2, obj_Destroyer, {6, 3}, {obj_SAM}},
    {obj_lvl_4_2, obj_Destroyer, {4, 3}, {obj_AA_Gun}},
    {obj_lvl_4_2, obj_Destroyer, {5, 4}, {obj_Distance_Cannon}},
    {obj_lvl_4_2, obj_Destroyer, {5, 2}, {obj_Distance_Cannon}},
    {obj_lvl_4_2, obj_Sub, {1, 1}, {}},
    {obj_lvl_4_2, obj_Destroyer, {4, 4}, {obj_Distance_Cannon}},
    {obj_lvl_4_2, obj_Destroyer, {3, 4}, {obj_Distance_Cannon}},

    {obj_lvl_4_3, obj_Cruiser, {2, 4}, {obj_AA_Gun, obj_Rocket}},
    {obj_lvl_4_3, obj_Cruiser, {3, 4}, {obj_Rocket, obj_AA_Gun}},
    {obj_lvl_4_3, obj_Cruiser, {4, 4}, {obj_Rocket, obj_AA_Gun}},
    {obj_lvl_4_3, obj_Cruiser, {5, 4}, {obj_Rocket, obj_AA_Gun}},
    {obj_lvl_4_3, obj_Battleship, {5, 1}, {obj_AA_Gun, obj_Distance_Cannon, obj_Distance_Cannon}},
    {obj_lvl_4_3, obj_Battleship, {2, 1}, {obj_AA_Gun, obj_Distance_Cannon, obj_Distance_Cannon}},
    {obj_lvl_4_3, obj_Destroyer, {6, 2}, {obj_SAM}},
    {obj_lvl_4_3, obj_Destroyer, {5, 2}, {obj_SAM}},
    {obj_lvl_4_3, obj_Destroyer, {2, 2}, {obj_SAM}},
    {obj_lvl_4_3, obj_Destroyer, {4, 3}, {obj_Deck_Gun}},

    {obj_lvl_4_4, obj_Sub, {4, 4}, {}},
    {obj_lvl_4_4, obj_Sub, {6, 4}, {}},
    {obj_lvl_4_4, obj_Sub, {5, 4}, {}},
    {obj_lvl_4_4, obj_Battleship, {6, 3}, {obj_SAM, obj_Distance_Cannon, obj_Rocket}},
    {obj_lvl_4_4, obj_Battleship, {1, 3}, {obj_AA_Gun, obj_Distance_Cannon, obj_Rocket}},
    {obj_lvl_4_4, obj_Battleship, {4, 3}, {obj_AA_Gun, obj_Distance_Cannon, obj_Distance_Cannon}},
    {obj_lvl_4_4, obj_Battleship, {5, 3}, {obj_SAM, obj_Distance_Cannon, obj_Distance_Cannon}},
    {obj_lvl_4_4, obj_Destroyer, {6, 2}, {obj_Rocket}},
    {obj_lvl_4_4, obj_Destroyer, {5, 2}, {obj_Rocket}},
    {obj_lvl_4_4, obj_Destroyer, {2, 2}, {obj_Rocket}},
    {obj_lvl_4_4, obj_Destroyer, {1, 2}, {obj_Rocket}},
    {obj_lvl_4_4, obj_Cruiser, {1, 1}, {obj_AA_Gun, obj_Distance_Cannon}},
    {obj_lvl_4_4, obj_Cruiser, {2, 1}, {obj_SAM, obj_Distance_Cannon}},
    {obj_lvl_4_4, obj_Cruiser, {5, 1}, {obj_SAM, obj_Distance_Cannon}},
    {obj_lvl_4_4, obj_Cruiser, {6, 1}, {obj_AA_Gun, obj_Distance_Cannon}},

    {obj_lvl_4_5, obj_Battleship, {1, 4}, {obj_Rocket, obj_Rocket, obj_SAM}},
    {obj_lvl_4_5, obj_Battleship, {1, 5}, {obj_Distance_Cannon, obj_Distance_Cannon, obj_Distance_Cannon}},
    {obj_lvl_4_5, obj_Battleship, {2, 5}, {obj_Distance_Cannon, obj_Distance_Cannon, obj_Distance_Cannon}},
};

// Because these rows are apart from the ships, adding one here does not shift the ship numbers
// that the battle plans use. Only five levels have any. The first level has five guns here and no
// ships at all, and the last has three guns and the only power plant.
constexpr std::initializer_list<Posting> installations{
    {obj_lvl_1_1, obj_Fortified_AA_Gun, {1, 8}, {obj_Deck_Gun}},
    {obj_lvl_1_1, obj_Fortified_AA_Gun, {4, 5}, {obj_AA_Gun}},
    {obj_lvl_1_1, obj_Fortified_AA_Gun, {1, 1}, {obj_AA_Gun}},
    {obj_lvl_1_1, obj_Fortified_AA_Gun, {6, 3}, {obj_Deck_Gun}},
    {obj_lvl_1_1, obj_Fortified_AA_Gun, {6, 6}, {obj_Deck_Gun}},

    {obj_lvl_1_5, obj_Fortified_AA_Gun, {6, 1}, {obj_AA_Gun}},
    {obj_lvl_1_5, obj_Fortified_AA_Gun, {5, 4}, {obj_AA_Gun}},
    {obj_lvl_1_5, obj_Fortified_AA_Gun, {1, 5}, {obj_AA_Gun}},

    {obj_lvl_2_2, obj_Fortified_AA_Gun, {2, 1}, {obj_Deck_Gun}},
    {obj_lvl_2_2, obj_Fortified_AA_Gun, {5, 2}, {obj_AA_Gun}},

    {obj_lvl_3_6, obj_Fortified_AA_Gun, {2, 2}, {obj_AA_Gun}},
    {obj_lvl_3_6, obj_Fortified_AA_Gun, {5, 2}, {obj_Rocket}},
    {obj_lvl_3_6, obj_Fortified_AA_Gun, {2, 5}, {obj_AA_Gun}},
    {obj_lvl_3_6, obj_Fortified_AA_Gun, {5, 5}, {obj_SAM}},

    {obj_lvl_4_5, obj_Fortified_AA_Gun, {2, 1}, {obj_SAM}},
    {obj_lvl_4_5, obj_Fortified_AA_Gun, {2, 4}, {obj_SAM}},
    {obj_lvl_4_5, obj_Fortified_AA_Gun, {5, 2}, {obj_AA_Gun}},
    {obj_lvl_4_5, obj_Power_Plant, {1, 2}, {}},
};

} // namespace

// The order of the result matters as much as its content, since Level_Record::spawned_ship finds a
// ship by its row, counted from 1. The rows that need DIFFICULTY_HARD stand last in their level,
// so the other ships keep their numbers at every difficulty. In obj_lvl_2_3 the destroyers at {2,
// 3}, {4, 3} and {1, 2} are ships 1 to 3 either way, and hard adds the one at {5, 3} as ship 4. A
// hard row placed higher up would renumber the ships after it.
std::vector<Fleet_Entry> enemy_fleet(Level_Kind level, Difficulty_Level difficulty)
{
    std::vector<Fleet_Entry> fleet;
    for (const Posting& ship : ships) {
        // The comparison relies on Difficulty_Level rising from easy to hard. obj_lvl_3_6 gives
        // five ships below DIFFICULTY_HARD and eight from there on.
        if (ship.level == level && difficulty >= ship.least_difficulty) {
            // Looked up by kind at each call, so a ship is entered with the full hit points of its
            // type, and a change to the type needs no edit here. Each kind in the table must be
            // one that ship_info can answer for, the tank included.
            const double hit_points = ship_info(ship.kind).full_hp;
            fleet.push_back({ship.kind, ship.quad, ship.guns, hit_points});
        }
    }
    return fleet;
}

// Takes no difficulty, as a level's installations are the same at each one. obj_lvl_4_5 gives four
// sites, three guns and the power plant, and obj_lvl_1_2 gives none.
std::vector<Fleet_Entry> enemy_installations(Level_Kind level)
{
    std::vector<Fleet_Entry> sites;
    for (const Posting& site : installations) {
        if (site.level == level) {
            // Only the power plant is told apart, so another kind of installation added to the
            // table would silently get the 10000 of a fortified gun.
            const double hit_points =
                site.kind == obj_Power_Plant ? power_plant_hit_points : fortified_gun_hit_points;
            sites.push_back({site.kind, site.quad, site.guns, hit_points});
        }
    }
    return sites;
}

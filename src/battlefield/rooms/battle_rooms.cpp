/*
 * Holds the table of battle rooms and fills a room when its world is built. Each entry ties a
 * level to its name, sea colour, land picture and island map. Furnishing lays the sea, puts the
 * land picture over it and sets a marker on every land quadrant; the markers later pass the land
 * on to the level's record. Level_Kind is the key throughout, and index_of turns it into a place
 * in both the room table and the island maps.
 */
#include "assets.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/rooms/island_maps.hpp"
#include "core/rooms.hpp"
#include "units/effects/water.hpp"

namespace {

using enum Level_Kind;

// The deep water of the four worlds.
constexpr Color tropical_sea{11, 68, 112};
constexpr Color rocky_sea{14, 62, 100};
constexpr Color cold_sea{20, 54, 79};
constexpr Color dusk_sea{26, 44, 76};

constexpr double land_depth = 1000;

/// The picture of a room's coasts and islands, just above the sea.
class obj_Land : public Game_Object {
public:
    // Keeps only the address of the picture, so the sprite must outlive the object.
    explicit obj_Land(const Sprite& picture)
    {
        shown_sprite = &picture;
        depth = land_depth;
    }
};

// The lookup counts levels from 1 and the arrays from 0.
constexpr std::size_t index_of(Level_Kind level)
{
    return scr_Levels_Array_Lookup(level) - 1;
}

void furnish(World& world, const Island_Map& islands, const Sprite& land)
{
    lay_sea(world);
    world.create<obj_Land>({x_Left, y_Top}, land);
    for (const Quad quad : all_quads) {
        // Maps are read row first, and quadrants count from 1: column 3 of row 2 is the character
        // at [1][2].
        if (islands[quad.row - 1][quad.column - 1] == '#') {
            // The marker goes on the quadrant's top left corner, as obj_Impassable_Marker adds
            // half a quadrant to find its middle. Column 3 of row 2 gives two widths across and
            // one height down.
            world.create<obj_Impassable_Marker>(
                {(quad.column - 1) * x_Quad_Width, (quad.row - 1) * y_Quad_Height});
        }
    }
}

// The level and the picture are template arguments so that the lambda can use them without
// capturing anything. Each pair thus gets a furnishing function of its own.
template <Level_Kind level, const Sprite& land>
constexpr Room room_of(std::string_view name, Color sea)
{
    return {
        .name = name,
        .size = {x_Resolution, y_Resolution},
        .view = home_view,
        .color = sea,
        .furnish = [](World& world) { furnish(world, island_maps[index_of(level)], land); },
    };
}

// The order must follow index_of, since a room is found by its place alone. A surplus entry does
// not compile, but a missing one would leave an empty room at the end.
constexpr std::array<Room, Levels_Array_i> battle_rooms{
    room_of<obj_lvl_1_1, spr_Land_1_1>("rm_lvl_1_1", tropical_sea),
    room_of<obj_lvl_1_2, spr_Land_1_2>("rm_lvl_1_2", tropical_sea),
    room_of<obj_lvl_1_3, spr_Land_1_3>("rm_lvl_1_3", tropical_sea),
    room_of<obj_lvl_1_4, spr_Land_1_4>("rm_lvl_1_4", tropical_sea),
    room_of<obj_lvl_1_5, spr_Land_1_5>("rm_lvl_1_5", tropical_sea),
    room_of<obj_lvl_2_1, spr_Land_2_1>("rm_lvl_2_1", rocky_sea),
    room_of<obj_lvl_2_2, spr_Land_2_2>("rm_lvl_2_2", rocky_sea),
    room_of<obj_lvl_2_3, spr_Land_2_3>("rm_lvl_2_3", rocky_sea),
    room_of<obj_lvl_2_4, spr_Land_2_4>("rm_lvl_2_4", rocky_sea),
    room_of<obj_lvl_2_5, spr_Land_2_5>("rm_lvl_2_5", rocky_sea),
    room_of<obj_lvl_3_1, spr_Land_3_1>("rm_lvl_3_1", cold_sea),
    room_of<obj_lvl_3_2, spr_Land_3_2>("rm_lvl_3_2", cold_sea),
    room_of<obj_lvl_3_3, spr_Land_3_3>("rm_lvl_3_3", cold_sea),
    room_of<obj_lvl_3_4, spr_Land_3_4>("rm_lvl_3_4", cold_sea),
    room_of<obj_lvl_3_5, spr_Land_3_5>("rm_lvl_3_5", cold_sea),
    room_of<obj_lvl_3_6, spr_Land_3_6>("rm_lvl_3_6", cold_sea),
    room_of<obj_lvl_4_1, spr_Land_4_1>("rm_lvl_4_1", dusk_sea),
    room_of<obj_lvl_4_2, spr_Land_4_2>("rm_lvl_4_2", dusk_sea),
    room_of<obj_lvl_4_3, spr_Land_4_3>("rm_lvl_4_3", dusk_sea),
    room_of<obj_lvl_4_4, spr_Land_4_4>("rm_lvl_4_4", dusk_sea),
    room_of<obj_lvl_4_5, spr_Land_4_5>("rm_lvl_4_5", dusk_sea),
};

} // namespace

const Room& battle_room(Level_Kind level)
{
    // at() throws for a level outside the table. A lookup of 0 is caught too, because 0 - 1 wraps
    // round to a huge index.
    return battle_rooms.at(index_of(level));
}

// These are names for entries of the table, not copies. The index is worked out at compile time,
// so one out of range would not compile.
constexpr const Room& rm_lvl_1_1 = battle_rooms[index_of(obj_lvl_1_1)];
constexpr const Room& rm_lvl_1_2 = battle_rooms[index_of(obj_lvl_1_2)];
constexpr const Room& rm_lvl_1_3 = battle_rooms[index_of(obj_lvl_1_3)];
constexpr const Room& rm_lvl_4_5 = battle_rooms[index_of(obj_lvl_4_5)];

/*
 * Turns the campaign held in the game's records into sections and keys of an ini file, and back
 * again. Writing and reading come in pairs, one per area such as levels, tech trees or the fleet,
 * and the two halves of a pair must agree on sections, keys and numbering. What is read goes
 * through a clamp or a name lookup, so a bad value is replaced or left out instead of failing the
 * load.
 */
#include "hub/saves/save_format.hpp"

#include "campaign/level_order.hpp"
#include "campaign/level_record.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "platform/ini.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using std::to_string;

/// Far above what play reaches, and far enough below the limit of an int to be added to.
constexpr int largest_amount = 99'999'999;

// Ties a ship or gun to the word that stands for it in the file. One table serves both directions,
// so after changing a word, files holding the old one lose that ship or gun on loading.
struct Saved_Name {
    Kind kind;
    const char* name;
};

constexpr const char* no_name = "-1";
constexpr std::array<Saved_Name, 8> saved_names{{
    {Kind::obj_Destroyer, "Destroyer"},
    {Kind::obj_Cruiser, "Cruiser"},
    {Kind::obj_Battleship, "Battleship"},
    {Kind::obj_Deck_Gun, "Deck_Gun"},
    {Kind::obj_AA_Gun, "AA_Gun"},
    {Kind::obj_Distance_Cannon, "Distance_Cannon"},
    {Kind::obj_Rocket, "Rocket"},
    {Kind::obj_SAM, "SAM"},
}};

/// Deck guns never run out, so their stock is not saved.
constexpr std::array stocked_guns{Kind::obj_AA_Gun, Kind::obj_Distance_Cannon, Kind::obj_SAM,
                                  Kind::obj_Rocket};

/// What follows a fleet row's number in the keys of its ship and of its guns.
constexpr const char* ship_column = "_1";
// One column per gun slot, in slot order: the second gun of the third ship is under "3_6". No ship
// may have more slots than there are columns, since loading indexes this array by slot.
constexpr std::array gun_columns{"_5", "_6", "_7"};

// An empty optional equals no entry's kind, so an empty gun slot falls through to "-1", as would a
// kind missing from the table.
const char* scr_Save_Script_Objects(std::optional<Kind> kind)
{
    for (const Saved_Name& entry : saved_names) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return no_name;
}

// A word not in the table, "-1" included, gives an empty optional. Ships and guns share the table,
// so the caller must check which of the two it got.
std::optional<Kind> scr_Load_Script_Objects(const std::string& name)
{
    for (const Saved_Name& entry : saved_names) {
        if (entry.name == name) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

std::string side_prefix(Side side)
{
    return side == Side::Player1 ? "1_" : "2_";
}

/// A whole number within its range. The least one is the default.
int read_within(const Ini& file, const std::string& section, const std::string& key, int least, int most)
{
    // Clamped while still a double, because casting a number too large for an int is undefined. In
    // a range of 0 to 3, 7 becomes 3 and 1.6 rounds to 2.
    const double number = file.read_number(section, key, least);
    return static_cast<int>(std::round(std::clamp<double>(number, least, most)));
}

int read_amount(const Ini& file, const std::string& section, const std::string& key)
{
    return read_within(file, section, key, 0, largest_amount);
}

// A missing flag is false. Other numbers go to the nearer end: 5 reads as true, 0.4 and -3 as
// false.
bool read_flag(const Ini& file, const std::string& section, const std::string& key)
{
    return read_within(file, section, key, 0, 1) == 1;
}

void write_flag(Ini& file, const std::string& section, const std::string& key, bool flag)
{
    file.write_number(section, key, flag ? 1 : 0);
}

// A level's key is its number in the level order, not its kind, so reordering the levels would
// hand saved progress to the wrong ones.
void scr_Save_Levels(const Game& game, Ini& file)
{
    for (const Level_Record& level : game.all<Level_Record>()) {
        const std::string key = to_string(scr_Levels_Array_Lookup(level.kind()));
        file.write_number("Levels", key, level.Level_State);
        file.write_number("Objectives", key, level.Objective_Complete);
    }
    file.write_number("Current_Level", "1", scr_Levels_Array_Lookup(game.info().g_Current_Level));
}

// The current level is settled last because it depends on the states just loaded. A level with no
// keys in the file becomes locked, without stars.
void scr_Load_Levels(Game& game, const Ini& file)
{
    for (Level_Record& level : game.all<Level_Record>()) {
        const std::string key = to_string(scr_Levels_Array_Lookup(level.kind()));
        level.Level_State =
            static_cast<Level_Progress>(read_within(file, "Levels", key, LEVEL_LOCKED, LEVEL_COMPLETE));
        level.set_stars(read_within(file, "Objectives", key, 0, most_stars));
        // The tutorial cannot be started again, so left open it would bar the whole campaign.
        if (level.kind() == first_level && level.Level_State == LEVEL_UNLOCKED) {
            level.Level_State = LEVEL_COMPLETE;
        }
    }

    // A locked level must not become the current one, or START would skip ahead to it.
    const Level_Record* current =
        game.find_level(level_at(read_within(file, "Current_Level", "1", 1, Levels_Array_i)));
    // The position was held between 1 and the length of the level list. Its record must be found,
    // which is one reason why loading needs the level records to exist beforehand.
    game.info().g_Current_Level = current->Level_State != LEVEL_LOCKED ? current->kind() : first_level;
}

// A tech has its own section, named by side and number, with ownership, prerequisite and level
// under 1, 2 and 3. The number Tech gives for a kind is thus part of the file layout.
void scr_Save_Tech_Tree(const Game& game, Ini& file, Side side)
{
    const Player_Record& player = game.player(side);
    const std::string prefix = side_prefix(side);
    for (const Kind kind : g_Tech_Tree) {
        const std::string section = prefix + to_string(Tech(kind));
        const Tech_Record& tech = player.My_Tech_Tree[kind];
        write_flag(file, section, "1", tech.owned);
        write_flag(file, section, "2", tech.prerequisite_met);
        file.write_number(section, "3", tech.level);
    }
    file.write_number("Stats", prefix + "Ships_Lost", player.Ships_Lost);
    file.write_number("Stats", prefix + "Aircraft_Lost", player.Aircraft_Lost);
    file.write_number("Stats", prefix + "Battles_Won", player.Battles_Won);
}

// Replaces the whole record of a tech, so nothing of the campaign in memory remains: without its
// section, a tech is not owned, its prerequisite is unmet and its level is 0.
void scr_Load_Tech_Tree(Game& game, const Ini& file, Side side)
{
    Player_Record& player = game.player(side);
    const std::string prefix = side_prefix(side);
    for (const Kind kind : g_Tech_Tree) {
        const std::string section = prefix + to_string(Tech(kind));
        player.My_Tech_Tree[kind] = {
            .owned = read_flag(file, section, "1"),
            .prerequisite_met = read_flag(file, section, "2"),
            .level = read_within(file, section, "3", 0, highest_tech_level),
        };
    }
    player.Ships_Lost = read_amount(file, "Stats", prefix + "Ships_Lost");
    player.Aircraft_Lost = read_amount(file, "Stats", prefix + "Aircraft_Lost");
    player.Battles_Won = read_amount(file, "Stats", prefix + "Battles_Won");
}

// The gun's saved word is the key, so a kind in stocked_guns needs an entry in saved_names too.
// Without one, its stock would go under "-1".
void scr_Save_Gun_Inventory(const obj_Player1& player, Ini& file)
{
    for (const Kind gun : stocked_guns) {
        file.write_number("Weapons", scr_Save_Script_Objects(gun), player.Gun_Inventory[gun]);
    }
}

void scr_Load_Gun_Inventory(obj_Player1& player, const Ini& file)
{
    for (const Kind gun : stocked_guns) {
        player.Gun_Inventory[gun] = read_amount(file, "Weapons", scr_Save_Script_Objects(gun));
    }
}

// Rows are numbered from 1 in fleet order. A Cruiser in second place gives "2_1" = Cruiser, with
// its guns under "2_5" to "2_7".
void scr_Save_Fleet(const obj_Player1& player, Ini& file)
{
    // Or the rows of an earlier, longer fleet would stay.
    file.delete_section("Ships");
    int count = 0;
    for (const Fleet_Entry& ship : player.Ships) {
        const std::string row = to_string(++count);
        file.write_string("Ships", row + ship_column, scr_Save_Script_Objects(ship.kind));
        for (std::size_t slot = 0; slot < gun_columns.size(); ++slot) {
            file.write_string("Ships", row + gun_columns[slot], scr_Save_Script_Objects(ship.guns[slot]));
        }
    }
    file.write_number("Ships", "Count", count);
}

// An unusable row is skipped, not replaced: with a Count of 3 and a bad second row, the fleet has
// two ships and the third row's ship moves up to second place.
void scr_Load_Fleet(obj_Player1& player, const Ini& file)
{
    player.Ships.clear();
    const int count = read_within(file, "Ships", "Count", 0, largest_carried_fleet);
    for (int row = 1; row <= count; ++row) {
        const auto kind_in = [&](const char* column) {
            return scr_Load_Script_Objects(file.read_string("Ships", to_string(row) + column));
        };
        const std::optional<Kind> kind = kind_in(ship_column);
        if (!kind || !is_ship(*kind)) {
            continue;
        }
        Fleet_Entry ship{.kind = *kind};
        // Only the slots this kind of ship has are read. A word that is no gun leaves the slot as
        // a new Fleet_Entry has it.
        for (int slot = 0; slot < ship_info(*kind).gun_slots; ++slot) {
            const std::optional<Kind> gun = kind_in(gun_columns[slot]);
            if (gun && is_gun(*gun)) {
                ship.guns[slot] = gun;
            }
        }
        player.Ships.push_back(ship);
    }
}

void scr_Save_Resources(const Game& game, Ini& file)
{
    const obj_Player1& player = game.player1();
    file.write_number("Resources", "Oil", player.Oil);
    file.write_number("Resources", "Scrap", player.Scrap);
    file.write_number("Resources", "EXP", player.EXP);
    file.write_number("Resources", "Science", player.Science);
    file.write_number("Resources", "Command", player.Command_Level);
    file.write_number("Resources", "World", game.player2().World);
    file.write_number("Resources", "Factory", player.Scrap_Factory_Scrap);
}

// Missing amounts become 0, but World starts at 1. It is kept on the second player's object,
// although it is saved among the first player's resources.
void scr_Load_Resources(Game& game, const Ini& file)
{
    obj_Player1& player = game.player1();
    player.Oil = read_within(file, "Resources", "Oil", 0, resource_cap);
    player.Scrap = read_amount(file, "Resources", "Scrap"); // Refining can lift it above the cap.
    player.EXP = read_within(file, "Resources", "EXP", 0, resource_cap);
    player.Science = read_amount(file, "Resources", "Science");
    player.Command_Level = read_within(file, "Resources", "Command", 0, highest_command_level);
    game.player2().World = read_within(file, "Resources", "World", 1, last_world);
    player.Scrap_Factory_Scrap = read_amount(file, "Resources", "Factory");
}

void scr_Save_Powerups(const obj_Player1& player, Ini& file)
{
    for (int power_up = 1; power_up <= Weapon_i; ++power_up) {
        file.write_number("Powerups", to_string(power_up), player.Weapon_Inventory[power_up]);
    }
}

// The two fixed entries are set after the loop, which would otherwise overwrite them with the
// file's number, or with 0 where the key is missing.
void scr_Load_Powerups(obj_Player1& player, const Ini& file)
{
    for (int power_up = 1; power_up <= Weapon_i; ++power_up) {
        player.Weapon_Inventory[power_up] = read_amount(file, "Powerups", to_string(power_up));
    }
    // These two are never used up.
    player.Weapon_Inventory[WEAPON_SCRAP_REBUILDER] = 1;
    player.Weapon_Inventory[WEAPON_SCRAP_FACTORY] = 1;
}

// Messages and hints are numbered from 1.

void save_sent(Ini& file, const std::string& section, std::span<const bool> sent)
{
    for (std::size_t number = 1; number < sent.size(); ++number) {
        write_flag(file, section, to_string(number), sent[number]);
    }
}

// The span's length sets how far this goes, so numbers added since a file was written read as
// false. Place 0 is left untouched.
void load_sent(const Ini& file, const std::string& section, std::span<bool> sent)
{
    for (std::size_t number = 1; number < sent.size(); ++number) {
        sent[number] = read_flag(file, section, to_string(number));
    }
}

} // namespace

// Only the Ships section is emptied first; elsewhere keys are overwritten one by one.
void write_campaign(const Game& game, Ini& file)
{
    scr_Save_Levels(game, file);
    scr_Save_Tech_Tree(game, file, Side::Player1);
    scr_Save_Tech_Tree(game, file, Side::Player2);
    scr_Save_Gun_Inventory(game.player1(), file);
    scr_Save_Fleet(game.player1(), file);
    scr_Save_Resources(game, file);
    scr_Save_Powerups(game.player1(), file);
    save_sent(file, "Message_Sent", game.info().Message_Sent);
    save_sent(file, "Popup_Sent", game.info().Popup_Sent);
}

// Reports no failure: an empty file would load as a campaign with nothing achieved. holds_campaign
// can tell that case beforehand.
void read_campaign(Game& game, const Ini& file)
{
    scr_Load_Levels(game, file);
    scr_Load_Tech_Tree(game, file, Side::Player1);
    scr_Load_Tech_Tree(game, file, Side::Player2);
    scr_Load_Gun_Inventory(game.player1(), file);
    scr_Load_Fleet(game.player1(), file);
    scr_Load_Resources(game, file);
    scr_Load_Powerups(game.player1(), file);
    load_sent(file, "Message_Sent", game.info().Message_Sent);
    load_sent(file, "Popup_Sent", game.info().Popup_Sent);
}

// One section is enough, so a partly filled file still counts. The tech sections have numbered
// names and are not looked for.
bool holds_campaign(const Ini& file)
{
    constexpr std::array telling_sections{"Levels",       "Objectives", "Current_Level", "Stats",
                                          "Weapons",      "Ships",      "Resources",     "Powerups",
                                          "Message_Sent", "Popup_Sent"};
    return std::ranges::any_of(telling_sections,
                               [&](const char* section) { return file.has_section(section); });
}

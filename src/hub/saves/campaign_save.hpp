#pragma once

#include "core/kinds.hpp"

class Game;
class Save_Folder;

// Each difficulty has one campaign save. A call that fails leaves every file whole, and says why on stderr.

/// Loads the campaign of the difficulty being played into the records, which must all exist, and migrates
/// an older file. False, with nothing changed, when there is no save or it cannot be read.
bool scr_Load_Game(Game& game);

/// Saves the campaign being played. Writes nothing before the chart has been shown for the first time,
/// and never writes over a save that could not be read.
bool scr_Save_Game(Game& game);

// What the title screen asks and does.

/// Whether there is a campaign to go on with: a save, or an older file still to be migrated.
bool has_campaign(const Save_Folder& folder, Difficulty_Level difficulty);
bool has_backup(const Save_Folder& folder, Difficulty_Level difficulty);
bool delete_save(Save_Folder& folder, Difficulty_Level difficulty);
bool recover_save(Save_Folder& folder, Difficulty_Level difficulty);

// The mark of a won campaign, which unlocks Hard.

bool scr_Save_Win(Game& game);
bool has_won_campaign(const Save_Folder& folder);

/// True once after each win on Easy: the title screen then shows Hard being unlocked.
bool take_unlock_animation(Save_Folder& folder);

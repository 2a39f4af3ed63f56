/*
 * Loads and stores the campaign, with one set of files for each difficulty, and keeps a small
 * separate file about winning. A load tries the older file name first and at once saves what it
 * finds under the current name; the older file then becomes the backup. Two flags in the game info
 * link loading to saving: one forbids overwriting a save that could not be read, the other keeps
 * the renaming pending until it succeeds.
 */
#include "hub/saves/campaign_save.hpp"

#include "core/game_info.hpp"
#include "hub/saves/save_format.hpp"
#include "platform/save_folder.hpp"

#include <cstdio>

namespace {

struct Campaign_Files {
    const char* save;
    const char* older; ///< What the save was once called. It is migrated, and never written.
    const char* backup;
};

constexpr Campaign_Files easy_files{.save = "EasyJ.ini", .older = "Easy.ini", .backup = "Easy_Backup.ini"};
constexpr Campaign_Files hard_files{.save = "HardJ.ini", .older = "Hard.ini", .backup = "Hard_Backup.ini"};
constexpr const char* win_file = "Win.ini";

const Campaign_Files& files_of(Difficulty_Level difficulty)
{
    // Every difficulty other than easy uses the hard files.
    return difficulty == DIFFICULTY_EASY ? easy_files : hard_files;
}

/// An empty file is as good as none. One that holds something, but no campaign, cannot be read.
File_State load_file(Game& game, const char* name)
{
    const Saved_Ini file = game.save_folder().read(name);
    if (file.state != File_State::Read) {
        return file.state;
    }
    if (!file.has_bytes) {
        return File_State::Missing;
    }
    if (!holds_campaign(file.ini)) {
        std::fprintf(stderr, "Cannot read %s/%s: it holds no campaign\n", game.save_folder().path().c_str(),
                     name);
        return File_State::Unreadable;
    }
    // Reached only after all the checks, so a file that is turned down leaves the game as it was.
    read_campaign(game, file.ini);
    return File_State::Read;
}

// `won` holds 1 once the unlock has been shown and 0 while it is still owed. The mere existence of
// the file means that the campaign was won.
bool write_win_file(Save_Folder& folder, bool unlock_was_shown)
{
    Ini file;
    file.write_number("Win", "won", unlock_was_shown ? 1 : 0);
    return folder.write(win_file, file);
}

} // namespace

bool scr_Load_Game(Game& game)
{
    obj_Game_Info& info = game.info();
    const Campaign_Files& files = files_of(info.Difficulty);
    if (load_file(game, files.older) == File_State::Read) {
        // Set before saving, because it is the save that renames the older file once the new one
        // has been written.
        info.older_file_awaits_backup = true;
        scr_Save_Game(game);
        return true;
    }
    const File_State state = load_file(game, files.save);
    // A missing file may be created later, but an unreadable one must not be overwritten by the
    // new game that follows.
    info.save_is_off_limits = state == File_State::Unreadable;
    return state == File_State::Read;
}

bool scr_Save_Game(Game& game)
{
    // Without a record of this level there is no campaign in memory to write.
    if (game.find_level(Level_Kind::obj_lvl_1_2) == nullptr) {
        return false;
    }
    obj_Game_Info& info = game.info();
    Save_Folder& folder = game.save_folder();
    const Campaign_Files& files = files_of(info.Difficulty);
    if (info.save_is_off_limits) {
        std::fprintf(stderr, "Not saving over %s/%s, which could not be read\n", folder.path().c_str(),
                     files.save);
        return false;
    }

    // The existing file is read first and written into, so entries that `write_campaign` does not
    // touch are kept. If it cannot be read now, saving fails instead of replacing it.
    Saved_Ini file = folder.read(files.save);
    if (file.state == File_State::Unreadable) {
        return false;
    }
    write_campaign(game, file.ini);
    if (!folder.write(files.save, file.ini)) {
        return false;
    }
    // Tried after every save until it works: left in place, the older file would win the next load.
    if (info.older_file_awaits_backup) {
        info.older_file_awaits_backup = !folder.rename(files.older, files.backup);
    }
    return true;
}

bool has_campaign(const Save_Folder& folder, Difficulty_Level difficulty)
{
    // A file that cannot even be looked at counts, so that no new game is started on top of it.
    const Campaign_Files& files = files_of(difficulty);
    return folder.read(files.save).state != File_State::Missing || folder.exists(files.older);
}

bool has_backup(const Save_Folder& folder, Difficulty_Level difficulty)
{
    return folder.exists(files_of(difficulty).backup);
}

bool delete_save(Save_Folder& folder, Difficulty_Level difficulty)
{
    return folder.remove(files_of(difficulty).save);
}

bool recover_save(Save_Folder& folder, Difficulty_Level difficulty)
{
    // A copy, not a rename: the backup stays and can be used again.
    return folder.copy(files_of(difficulty).backup, files_of(difficulty).save);
}

bool scr_Save_Win(Game& game)
{
    // A win on hard is stored as already shown, so only a win on another difficulty leaves the
    // animation owed.
    return write_win_file(game.save_folder(), game.info().Difficulty == DIFFICULTY_HARD);
}

bool has_won_campaign(const Save_Folder& folder)
{
    return folder.exists(win_file);
}

bool take_unlock_animation(Save_Folder& folder)
{
    // The default of 1 means that without a win file nothing is owed. A stored 0 is turned into 1
    // right away, so the next call returns false.
    const bool is_owed = folder.read(win_file).ini.read_number("Win", "won", 1) == 0;
    if (is_owed) {
        write_win_file(folder, true);
    }
    return is_owed;
}

#pragma once

#include "platform/ini.hpp"

#include <string>

enum class File_State { Read, Missing, Unreadable };

struct Saved_Ini {
    File_State state = File_State::Missing;
    Ini ini; ///< Empty unless the file was read.
    bool has_bytes = false;
};

/// The folder of the player's files, which the first write makes.
/// A call that fails says so to its caller, and in one line on stderr.
class Save_Folder {
public:
    explicit Save_Folder(std::string path);

    const std::string& path() const { return folder; }

    bool exists(const std::string& name) const;
    Saved_Ini read(const std::string& name) const;

    /// Both replace the file all or nothing: whatever happens meanwhile, it is the old one or the new one.
    bool write(const std::string& name, const Ini& ini);
    bool copy(const std::string& from, const std::string& to);

    /// Replaces `to` in one step, which needs no room on the disk.
    bool rename(const std::string& from, const std::string& to);
    /// True when the file is gone, also if it never was there.
    bool remove(const std::string& name);

private:
    std::string path_of(const std::string& name) const;
    bool replace(const std::string& name, const std::string& bytes);

    std::string folder;
};

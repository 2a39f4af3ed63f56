/*
 * Reads and replaces whole files in one folder. The helpers throw the system's error, and the
 * public methods turn it into a state or false. Writing and copying share one path: a draft is
 * written beside the target, forced to the disk and renamed over it, and then the folder is
 * synced. The old file stays in place until the draft is complete.
 */
#include "platform/save_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace {

// Call it straight after the operation it checks, because another call may overwrite `errno`.
void require(bool succeeded)
{
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

void report(const char* action, const std::string& path, const std::error_code& error)
{
    std::fprintf(stderr, "Cannot %s %s: %s\n", action, path.c_str(), error.message().c_str());
}

bool means_missing(const std::error_code& error)
{
    // When a part of the path is not a folder, the file cannot exist either.
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

struct File_Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, File_Closer> open_file(const std::string& path, const char* mode)
{
    std::unique_ptr<std::FILE, File_Closer> file(std::fopen(path.c_str(), mode));
    require(file != nullptr);
    return file;
}

std::string read_bytes(const std::string& path)
{
    const auto file = open_file(path, "rb");
    std::string bytes;
    std::array<char, 4096> block{};
    // A file of exactly 4096 bytes takes a second, empty read to reach its end. A failed read does
    // not set the end mark, so without the check inside, the loop would not stop.
    while (std::feof(file.get()) == 0) {
        bytes.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
        require(std::ferror(file.get()) == 0);
    }
    return bytes;
}

void write_through_to_disk(const std::string& path, const std::string& bytes)
{
    const auto file = open_file(path, "wb");
    require(std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size());
    // This hands the buffered bytes to the system, and `fsync` then forces them to the disk. The
    // other way round, bytes still in the buffer would be missed.
    require(std::fflush(file.get()) == 0);
    require(fsync(fileno(file.get())) == 0);
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void sync_folder(const std::string& path)
{
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace

Save_Folder::Save_Folder(std::string path) : folder(std::move(path)) {}

bool Save_Folder::exists(const std::string& name) const
{
    std::error_code error;
    return std::filesystem::exists(path_of(name), error);
}

Saved_Ini Save_Folder::read(const std::string& name) const
{
    try {
        const std::string bytes = read_bytes(path_of(name));
        // The last value tells an empty file from one with content, as both count as read.
        return {File_State::Read, Ini(bytes), !bytes.empty()};
    } catch (const std::system_error& error) {
        if (means_missing(error.code())) {
            return {File_State::Missing, {}};
        }
        report("read", path_of(name), error.code());
        return {File_State::Unreadable, {}};
    }
}

bool Save_Folder::write(const std::string& name, const Ini& ini)
{
    return replace(name, ini.text());
}

bool Save_Folder::copy(const std::string& from, const std::string& to)
{
    try {
        return replace(to, read_bytes(path_of(from)));
    } catch (const std::system_error& error) {
        // `replace` catches and reports its own system errors, so one that arrives here comes from
        // reading the source.
        report("read", path_of(from), error.code());
        return false;
    }
}

bool Save_Folder::rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(path_of(from), path_of(to), error);
    if (error) {
        report("rename", path_of(from), error);
        return false;
    }
    sync_folder(folder);
    return true;
}

bool Save_Folder::remove(const std::string& name)
{
    std::error_code error;
    std::filesystem::remove(path_of(name), error);
    // Removing an absent file is no error here, and neither is a missing folder.
    if (error && !means_missing(error)) {
        report("remove", path_of(name), error);
        return false;
    }
    return true;
}

std::string Save_Folder::path_of(const std::string& name) const
{
    return folder + '/' + name;
}

bool Save_Folder::replace(const std::string& name, const std::string& bytes)
{
    const std::string path = path_of(name);
    // In the same folder, the draft is on the file system of its target, as a rename needs.
    const std::string draft = path + ".tmp";
    try {
        std::filesystem::create_directories(folder);
        write_through_to_disk(draft, bytes);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error& error) {
        // The exception already holds its error code, so this call cannot disturb the report.
        unlink(draft.c_str());
        report("write", path, error.code());
        return false;
    }
    sync_folder(folder);
    return true;
}

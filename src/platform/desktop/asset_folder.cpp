/*
 * Finds the asset folder from the program's own place, turns sprites and sounds into file paths,
 * and compares the files with the list in `checksums.txt`. The constructor settles the folder, and
 * the paths are all built on it. `check` looks its files up in the list by these same paths, so a
 * file must be both listed and unchanged to pass.
 */
#include "platform/desktop/asset_folder.hpp"

#include "platform/desktop/sdl.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// Holds what eight shifts make of each possible top byte, so that `checksum_of` can take a whole
// byte per step.
constexpr std::array<std::uint32_t, 256> crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // The bit that is shifted out decides whether the polynomial is mixed in. For byte 1
            // that happens only at the eighth shift, so its entry is the polynomial itself.
            crc = crc << 1 ^ (crc >> 31) * 0x04C11DB7U;
        }
        table[byte] = crc;
    }
    return table;
}();

std::ifstream open_asset(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("the asset " + path + " is missing or unreadable");
    }
    return file;
}

/// The sum that POSIX `cksum` prints, with which the build lists the assets.
std::uint32_t checksum_of(std::ifstream file)
{
    std::uint32_t crc = 0;
    const auto add = [&crc](std::uint8_t byte) { crc = crc << 8 ^ crc_table[crc >> 24 ^ byte]; };

    std::size_t length = 0;
    std::array<char, 65536> block{};
    while (file) {
        // The last read usually comes up short and ends the loop, but its bytes still count, and
        // `gcount` tells how many there are.
        const auto count = static_cast<std::size_t>(file.read(block.data(), block.size()).gcount());
        for (const char byte : std::span(block).first(count)) {
            add(static_cast<std::uint8_t>(byte));
        }
        length += count;
    }
    // The length follows the data, lowest byte first and without leading zeros: 300 bytes add 0x2C
    // and then 0x01. An empty file adds nothing here.
    for (; length > 0; length >>= 8) {
        add(static_cast<std::uint8_t>(length));
    }
    return ~crc;
}

std::map<std::string, std::uint32_t> listed_checksums(const std::string& folder)
{
    std::map<std::string, std::uint32_t> checksums;
    std::ifstream list = open_asset(folder + "checksums.txt");
    std::uint32_t checksum = 0;
    std::size_t length = 0;
    std::string name;
    // The length is read only to get past it, since the checksum already covers it.
    while (list >> checksum >> length >> name) {
        checksums[folder + name] = checksum;
    }
    return checksums;
}

} // namespace

Asset_Folder::Asset_Folder()
{
    // SDL ends this path with a separator, so the places below can be appended directly.
    const std::string home = own(SDL_GetBasePath(), "cannot tell where the program is").get();
    for (const char* const place : {"assets/", "../share/readydeck/"}) {
        // With an error code to fill, a place that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_directory(home + place, error)) {
            folder = home + place;
            return;
        }
    }
    throw std::runtime_error("the assets are missing: there is no " + home + "assets");
}

std::string Asset_Folder::path_of(const Sprite& sprite) const
{
    return folder + "art/" + std::string(sprite.name) + ".png";
}

std::string Asset_Folder::path_of(const Sound& sound) const
{
    const std::string name(sound.name);
    return folder + (sound.is_music ? "music/" + name + ".ogg" : "sound/" + name + ".wav");
}

std::string Asset_Folder::font_path() const
{
    return folder + "Interface.ttf";
}

void Asset_Folder::check(std::span<const Sprite* const> sprites, std::span<const Sound* const> sounds) const
{
    // The list is read once, when the lambda is made, and not again for each file.
    const auto check_file = [checksums = listed_checksums(folder)](const std::string& path) {
        const auto listed = checksums.find(path);
        if (listed == checksums.end()) {
            throw std::runtime_error("the asset " + path + " is not listed in checksums.txt");
        }
        if (checksum_of(open_asset(path)) != listed->second) {
            throw std::runtime_error("the asset " + path + " is damaged");
        }
    };
    check_file(font_path());
    for (const Sprite* sprite : sprites) {
        check_file(path_of(*sprite));
    }
    for (const Sound* sound : sounds) {
        check_file(path_of(*sound));
    }
}

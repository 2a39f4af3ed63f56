/*
 * Ties a folder on disk to an object's lifetime: the constructor makes it, the destructor deletes
 * it, and files are named relative to it in between.
 */
#include "support/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

Temporary_Folder::Temporary_Folder() : location(std::filesystem::temp_directory_path() / "readydeck-XXXXXX")
{
    // mkdtemp replaces the six X's in place, so location holds the real path from here on.
    if (mkdtemp(location.data()) == nullptr) {
        throw std::runtime_error("cannot make " + location);
    }
}

Temporary_Folder::~Temporary_Folder()
{
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(location, ignored);
}

bool Temporary_Folder::has(const std::string& name) const
{
    return std::filesystem::exists(location + "/" + name);
}

std::string Temporary_Folder::read(const std::string& name) const
{
    // A missing file reads as an empty string; `has` tells the two apart.
    std::ifstream file(location + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Temporary_Folder::write(const std::string& name, const std::string& text) const
{
    std::ofstream(location + "/" + name, std::ios::binary) << text;
}

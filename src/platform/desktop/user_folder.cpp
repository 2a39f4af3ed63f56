/*
 * Works out the folder for saves from the environment, or failing that from the user database,
 * without creating it.
 */
#include "platform/desktop/user_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

bool is_absolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

std::string home_folder()
{
    // An unset, empty or relative HOME is passed over.
    if (const char* const home = std::getenv("HOME"); is_absolute(home)) {
        return home;
    }
    if (const passwd* const user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw std::runtime_error("there is no folder for saves: set HOME or XDG_DATA_HOME");
}

} // namespace

std::string user_folder()
{
    const char* const data_home = std::getenv("XDG_DATA_HOME");
    // home_folder is called, and can throw, only when XDG_DATA_HOME is no absolute path.
    return (is_absolute(data_home) ? data_home : home_folder() + "/.local/share") + "/readydeck";
}

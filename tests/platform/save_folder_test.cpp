/*
 * Writes, copies and removes files in a temporary folder, and checks what is left after success
 * and after failure. A failed write is brought about by limiting the size of files for the whole
 * process, so that no real disk has to be full.
 */
#include "platform/save_folder.hpp"

#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace {

/// While it lives, no file can grow beyond a few bytes.
class Full_Disk {
public:
    Full_Disk()
    {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. An ordinary process could not raise the hard one again.
        const rlimit tiny{4, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~Full_Disk()
    {
        // The limit goes first, so that no write can meet it once the signal has its usual effect.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usual_handler);
    }

private:
    rlimit usual{};
    // By default this signal ends the process; ignored, it lets the write fail with an error. As a
    // member it is set before the constructor's body lowers the limit.
    void (*usual_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

const Ini old_save("[Resources]\nOil=1\n");
const Ini new_save("[Resources]\nOil=2\n");

TEST(Save_Folder, IsMadeByTheFirstWriteAndKeepsFiles)
{
    const Temporary_Folder home;
    Save_Folder folder(home.path() + "/share/readydeck");
    EXPECT_EQ(folder.read("a.ini").state, File_State::Missing);
    EXPECT_TRUE(folder.remove("a.ini"));
    // Neither reading nor removing may create the folder. Removing a file that is not there counts
    // as success.
    EXPECT_FALSE(home.has("share"));

    EXPECT_TRUE(folder.write("a.ini", new_save));
    EXPECT_TRUE(folder.write("b.ini", old_save));
    EXPECT_TRUE(folder.copy("a.ini", "b.ini"));
    EXPECT_TRUE(folder.remove("a.ini"));

    EXPECT_FALSE(folder.exists("a.ini"));
    EXPECT_TRUE(folder.exists("b.ini"));
    EXPECT_EQ(folder.read("b.ini").state, File_State::Read);
    EXPECT_EQ(folder.read("b.ini").ini, new_save);
}

TEST(Save_Folder, TellsAnUnreadableFileFromAMissingOne)
{
    const Temporary_Folder home;
    // A folder in the file's place cannot be read even by root, whom file permissions would not
    // stop.
    std::filesystem::create_directory(home.path() + "/a.ini");
    EXPECT_EQ(Save_Folder(home.path()).read("a.ini").state, File_State::Unreadable);
}

TEST(Save_Folder, AFailedWriteOrCopyLeavesTheOldFileWhole)
{
    const Temporary_Folder home;
    Save_Folder folder(home.path());
    folder.write("a.ini", old_save);
    folder.write("b.ini", new_save);

    EXPECT_FALSE(folder.copy("missing.ini", "a.ini"));
    {
        const Full_Disk full_disk;
        EXPECT_FALSE(folder.write("a.ini", new_save));
        EXPECT_FALSE(folder.copy("b.ini", "a.ini"));
    }
    EXPECT_EQ(folder.read("a.ini").ini, old_save);
    // Just the two saves: a failed write or copy may leave no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 2);
}

} // namespace

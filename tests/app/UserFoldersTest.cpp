/*
 * Covers where the game keeps its data and who may use it. Home picks the home folder from the
 * variable or, without one, from the account's entry, and answers with either a path or an error
 * text. MakeOwnFolder prepares a folder to write in, and InstanceLock then decides whether a game
 * may write there, only read, or not run at all. A lock lasts as long as its object, so the order
 * and scope of the lock objects are what the later tests are about.
 */
#include "app/InstanceLock.hpp"
#include "app/UserFolders.hpp"

#include "../engine/ScratchMount.hpp"
#include "../engine/TempDir.hpp"
#include "../engine/Unprivileged.hpp"
#include "engine/Log.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using namespace glimmerix;

namespace {

namespace fs = std::filesystem;

class UserFoldersTest : public testing::Test {
protected:
    void SetUp() override { eng::Log::SetStderr(false); }
    void TearDown() override { eng::Log::SetStderr(true); }

    eng::TempDir dir;
    uid_t me = geteuid();
};

TEST_F(UserFoldersTest, HomeVariableIsTakenAsItStands)
{
    // A set variable wins over the account's home, and the path comes back although nothing here
    // creates it.
    const UserFolders::Found home = UserFolders::Home("/home/player", "/ignored", me);
    EXPECT_EQ(home.path, "/home/player");
    EXPECT_TRUE(home.error.empty());
}

TEST_F(UserFoldersTest, ARelativeHomeIsRefusedWithAClearMessage)
{
    const UserFolders::Found home = UserFolders::Home("player", "/ignored", me);
    EXPECT_TRUE(home.path.empty());
    EXPECT_EQ(home.error, "HOME (player) is not an absolute path; set HOME or use --data-dir DIR");
}

TEST_F(UserFoldersTest, WithoutHomeTheAccountsOwnHomeIsUsed)
{
    const fs::path home = dir.Path() / "home";
    fs::create_directory(home);
    // Set explicitly, because the umask could leave the folder writable for others, which Home
    // refuses when it falls back to the account's home.
    fs::permissions(home, fs::perms::owner_all);
    // An empty variable counts as unset, not as a relative path.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const UserFolders::Found found = UserFolders::Home(unset, home, me);
        EXPECT_EQ(found.path, home);
        EXPECT_TRUE(found.error.empty()) << found.error;
    }
}

TEST_F(UserFoldersTest, WithoutHomeAPathAnotherAccountControlsIsRefused)
{
    const fs::path shared = dir.Path() / "shared";
    fs::create_directory(shared);
    // The umask may strip write bits when the folder is created, so they are added afterwards.
    fs::permissions(shared, fs::perms::all);
    const fs::path own = dir.Path() / "own";
    fs::create_directory(own);
    struct Case {
        fs::path home;
        uid_t user;
        const char* why;
    };
    // Passing me + 1 as the user makes our own folder look foreign without a chown, which would
    // need root. An empty and a relative account home give the same reason.
    const Case cases[] = {
        {shared, me, "every account may write in it"},
        {own, me + 1, "it belongs to another account"},
        {dir.Path() / "missing", me, "is not a folder"},
        {"", me, "has no home folder"},
        {"relative/home", me, "has no home folder"},
    };
    for (const Case& c : cases) {
        const UserFolders::Found found = UserFolders::Home(nullptr, c.home, c.user);
        EXPECT_TRUE(found.path.empty()) << c.home;
        EXPECT_NE(found.error.find(c.why), std::string::npos) << found.error;
        EXPECT_NE(found.error.find("--data-dir"), std::string::npos) << found.error;
    }
}

TEST_F(UserFoldersTest, AFolderToWriteInMustBeOurOwnAndNoLink)
{
    const fs::path made = dir.Path() / "a" / "b";
    // An empty string means success. Neither "a" nor "b" exists yet, so missing parents are
    // created too.
    EXPECT_EQ(UserFolders::MakeOwnFolder(made, me), "");
    EXPECT_TRUE(fs::is_directory(made));

    const fs::path planted = dir.Path() / "planted";
    // The link leads to a folder that was just accepted, so the refusal can only come from the
    // link itself.
    fs::create_directory_symlink(made, planted);
    EXPECT_NE(UserFolders::MakeOwnFolder(planted, me).find("not a folder of its own"), std::string::npos);
    EXPECT_NE(UserFolders::MakeOwnFolder(made, me + 1).find("another account"), std::string::npos);
}

TEST_F(UserFoldersTest, OneInstanceLockPerDataFolder)
{
    eng::LogCapture log;
    {
        const InstanceLock first(dir.Path());
        ASSERT_EQ(first.Granted(), InstanceLock::Access::Writable);
        // Both locks live in one process, so the lock has to conflict between two holders there
        // too, not just between processes.
        const InstanceLock second(dir.Path());
        EXPECT_EQ(second.Granted(), InstanceLock::Access::Refused);
        EXPECT_TRUE(log.Contains("Glimmerix is already running with the data folder " + dir.Path().string()));
    }
    const InstanceLock again(dir.Path());
    EXPECT_EQ(again.Granted(), InstanceLock::Access::Writable);
}

// Games that only read may share a read-only folder; none of them can
// write, so none can spoil another's progress.
TEST_F(UserFoldersTest, AReadOnlyDataFolderIsLockedForReadingOnly)
{
    constexpr std::size_t DISK_BYTES = 64 * 1024;
    for (const bool lockFileLeft : {true, false}) {
        const fs::path data = dir.Path() / (lockFileLeft ? "left" : "none");
        eng::ScratchMount disk(data, DISK_BYTES);
        if (!disk.Mounted()) {
            GTEST_SKIP() << disk.Why();
        }
        if (lockFileLeft) {
            // Taken and dropped while the disk can still be written, since no lock file can be
            // created after the remount.
            const InstanceLock earlier(data);
        }
        ASSERT_TRUE(disk.RemountReadOnly());
        eng::LogCapture log;
        const InstanceLock first(data);
        const InstanceLock second(data);
        EXPECT_EQ(first.Granted(), InstanceLock::Access::ReadOnly) << lockFileLeft;
        EXPECT_EQ(second.Granted(), InstanceLock::Access::ReadOnly) << lockFileLeft;
        // One line from each of the two locks; the capture is made anew in each pass, so earlier
        // passes do not count.
        EXPECT_EQ(log.Count("cannot be written (Read-only file system)"), 2) << lockFileLeft;
    }
}

// A game that reads only while another writes would show progress that is
// overwritten under it.
TEST_F(UserFoldersTest, AGameThatWritesKeepsTheFolderFromOneThatCouldOnlyRead)
{
    const eng::Unprivileged user(dir.Path());
    const InstanceLock writer(dir.Path());
    ASSERT_EQ(writer.Granted(), InstanceLock::Access::Writable);
    // Permissions are checked when a file is opened, so the writer keeps its lock while the next
    // game can open the file for reading only. That game must be refused, not given ReadOnly.
    fs::permissions(dir.Path() / InstanceLock::FILE_NAME, fs::perms::owner_read);
    eng::LogCapture log;
    const InstanceLock reader(dir.Path());
    EXPECT_EQ(reader.Granted(), InstanceLock::Access::Refused);
    EXPECT_TRUE(log.Contains("already running"));
}

} // namespace

/*
 * Starts the built game through the shell and judges it from outside, by its exit code, its output
 * and the files it leaves in its data folder. Each test gets a fresh temporary folder from the
 * fixture, runs the game one or more times on a data folder inside it and reads the captured text
 * back. Exit code 0 stands for a good run, 1 for a game that could not go on and 2 for a command
 * line that was refused. Some tests prepare the ground first, with broken levels, a held lock, a
 * read-only disk or a copied install.
 */
#include "../engine/ScratchMount.hpp"
#include "../engine/TempDir.hpp"
#include "app/InstanceLock.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace glimmerix;

namespace {

// Runs the game executable; returns its exit code.
int RunGame(const std::string& arguments, const std::filesystem::path& output)
{
    // Errors and normal output end up in one file, which takes the order used here: standard
    // output is redirected first and standard error then follows it. The file is emptied at each
    // start, so a later Read shows the last run alone.
    const std::string command = std::string("'") + GLIMMERIX_EXE + "' " + arguments + " >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // A game killed by a signal has no exit code and is reported as -1, which equals none of the
    // codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as empty text, so a check that something is missing from the
// output also passes when there was no output. The tests pair such checks with one for text that
// must be there.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Members are initialised in the order they are declared, and the other two are built from dir, so
// it has to stay first. The data folder is only named here, not created; tests that need it
// beforehand make it themselves.
class ExecutableTest : public testing::Test {
protected:
    eng::TempDir dir;
    std::filesystem::path output = dir.Path() / "output.txt";
    std::string dataDir = "--data-dir '" + (dir.Path() / "data").string() + "'";
};

TEST_F(ExecutableTest, UnknownOptionExitsWithTwoAndSaysWhy)
{
    EXPECT_EQ(RunGame("--no-such-option", output), 2);
    EXPECT_NE(Read(output).find("Unknown option: \"--no-such-option\""), std::string::npos);
}

// The shipped levels would be played in its place.
TEST_F(ExecutableTest, ResourcesFolderThatIsNotThereExitsWithTwo)
{
    const std::string missing = (dir.Path() / "no-such-folder").string();
    EXPECT_EQ(RunGame("--headless --frames 5 --level 1 --resources '" + missing + "' " + dataDir, output), 2);
    EXPECT_NE(Read(output).find("--resources names no folder: \"" + missing + "\""), std::string::npos) << Read(output);
    // The command line is refused before the data folder is created, so a mistyped option leaves
    // nothing behind.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data"));
}

// A player's terminal shows warnings and errors only; the log file and
// --verbose keep every line.
TEST_F(ExecutableTest, TheTerminalShowsOnlyWarningsUnlessVerbose)
{
    const std::filesystem::path errors = dir.Path() / "errors.txt";
    // Standard error goes to a file of its own and standard output is dropped, unlike in RunGame,
    // because the test is about what reaches the error stream. The raw status is returned; it is 0
    // only for a normal exit with code 0.
    const auto runLevel = [&](const std::string& verbose) {
        const std::string command = std::string("'") + GLIMMERIX_EXE + "' " + verbose
                                    + " --headless --frames 200 --level 3 --seed 2 " + dataDir + " >/dev/null 2>'"
                                    + errors.string() + "'";
        return std::system(command.c_str());
    };
    ASSERT_EQ(runLevel(""), 0);
    EXPECT_EQ(Read(errors), "");
    const std::string log = Read(dir.Path() / "data" / "glimmerix.log");
    EXPECT_NE(log.find("Level number - 3"), std::string::npos) << log;
    EXPECT_NE(log.find("Boss Level"), std::string::npos) << log;

    ASSERT_EQ(runLevel("--verbose"), 0);
    const std::string verbose = Read(errors);
    for (const char* line : {"Glimmerix starting", "Random seed 2", "Level number - 3", "Boss Level"}) {
        EXPECT_NE(verbose.find(line), std::string::npos) << line << "\n" << verbose;
    }

    // The settings file left by the earlier runs is replaced with plain text. The unnamed stream
    // is closed at the end of its statement, so the text is on disk before the game starts. The
    // game must still finish with 0, and its warning must reach the terminal without --verbose.
    std::filesystem::remove_all(dir.Path() / "data" / "settings.db");
    std::ofstream(dir.Path() / "data" / "settings.db") << "not a settings file";
    ASSERT_EQ(runLevel(""), 0);
    const std::string warned = Read(errors);
    EXPECT_NE(warned.find("is unusable"), std::string::npos) << warned;
    EXPECT_EQ(warned.find("Level number"), std::string::npos) << warned;
}

TEST_F(ExecutableTest, HelpListsTheOptions)
{
    EXPECT_EQ(RunGame("--help", output), 0);
    EXPECT_NE(Read(output).find("--art-sheet"), std::string::npos);
}

TEST_F(ExecutableTest, HeadlessRunWritesItsLogInTheDataFolder)
{
    EXPECT_EQ(RunGame("--headless --frames 5 --seed 7 " + dataDir, output), 0);
    const std::string log = Read(dir.Path() / "data" / "glimmerix.log");
    EXPECT_NE(log.find("Glimmerix starting"), std::string::npos) << log;
    EXPECT_NE(log.find("Random seed 7"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "settings.db"));
}

// A broken level fails the run even when --frames stops it before the notice is over.
TEST_F(ExecutableTest, LevelOptionPlaysThatLevelAndABrokenOneFailsTheRun)
{
    const std::filesystem::path maps = dir.Path() / "resources" / "Maps";
    std::filesystem::create_directories(maps);
    std::string board;
    // Builds nine rows of seven tab-separated ones. The line break goes in front of each row but
    // the first, so the text does not end in an empty row.
    for (int row = 0; row < 9; ++row) {
        board += std::string(row ? "\n" : "") + "1\t1\t1\t1\t1\t1\t1";
    }
    std::ofstream(maps / "4.txt") << board;
    // One row of two cells, which the game refuses as a board.
    std::ofstream(maps / "5.txt") << "1\t1";
    const std::string resources = " --resources '" + (dir.Path() / "resources").string() + "' ";
    // --verbose is needed to see the level number and the path the level was read from, as such
    // lines are kept off the terminal otherwise. The failure below is an error and shows without
    // it.
    EXPECT_EQ(RunGame("--verbose --headless --frames 100 --level 4" + resources + dataDir, output), 0);
    EXPECT_NE(Read(output).find("Level number - 4"), std::string::npos) << Read(output);
    EXPECT_NE(Read(output).find("\"Maps/4\" read from " + (maps / "4.txt").string()), std::string::npos)
        << Read(output);
    EXPECT_EQ(RunGame("--headless --frames 100 --level 5" + resources + dataDir, output), 1);
    EXPECT_NE(Read(output).find("Level 5 cannot be played"), std::string::npos) << Read(output);
}

TEST_F(ExecutableTest, VersionAndShortHelp)
{
    EXPECT_EQ(RunGame("--version", output), 0);
    // An exact comparison, so a single log line before or after the version would fail it. The
    // version macro has to be a string literal, since it is joined to its neighbours when
    // compiled.
    EXPECT_EQ(Read(output), "glimmerix " GLIMMERIX_VERSION "\n");
    EXPECT_EQ(RunGame("-h", output), 0);
    EXPECT_NE(Read(output).find("Usage: glimmerix"), std::string::npos);
}

TEST_F(ExecutableTest, ABrokenLevelFromTheCommandLineEndsWithAFailureAfterItsNotice)
{
    const std::filesystem::path maps = dir.Path() / "resources" / "Maps";
    std::filesystem::create_directories(maps);
    std::ofstream(maps / "5.txt") << "1\t1";
    const std::string resources = " --resources '" + (dir.Path() / "resources").string() + "' ";
    // No --frames here: the game has to end by itself once the notice is over. If it stayed open
    // this call would never return, as nothing limits its time.
    EXPECT_EQ(RunGame("--headless --level 5" + resources + dataDir, output), 1);
    EXPECT_NE(Read(output).find("Level 5 cannot be played"), std::string::npos) << Read(output);
}

TEST_F(ExecutableTest, ASecondGameOnTheSameDataFolderSaysSoAndStops)
{
    std::filesystem::create_directories(dir.Path() / "data");
    // The test process holds the lock until the end of the scope, so the game started below finds
    // the folder taken. Checking the access first makes sure the refusal comes from a lock that
    // was really granted.
    const InstanceLock running(dir.Path() / "data");
    ASSERT_EQ(running.Granted(), InstanceLock::Access::Writable);
    EXPECT_EQ(RunGame("--headless --frames 5 " + dataDir, output), 1);
    EXPECT_NE(Read(output).find("already running"), std::string::npos) << Read(output);
    // The second game must stop before it opens the log, which belongs to the one already running.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "glimmerix.log"));
}

// A restored backup, a disk remounted read-only, a kiosk: the lock file
// cannot be opened for writing, even by root, and the game used to stop.
TEST_F(ExecutableTest, AReadOnlyDataFolderIsPlayedWithItsProgressRead)
{
    constexpr std::size_t DISK_BYTES = 4 * 1024 * 1024;
    eng::ScratchMount disk(dir.Path() / "data", DISK_BYTES);
    // Mounting a disk is not possible in every environment, so the test is skipped there with the
    // reason instead of failing.
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Why();
    }
    const std::string bot = "--headless --bot --level 1 --runs 1 --seed 3 --save-progress " + dataDir;
    // The first run happens while the disk is still writable and leaves saved progress on it. The
    // same command is then repeated after the remount, so the two runs differ in nothing but write
    // access.
    ASSERT_EQ(RunGame(bot, output), 0) << Read(output);
    ASSERT_TRUE(disk.RemountReadOnly());
    EXPECT_EQ(RunGame(bot, output), 0) << Read(output);
    const std::string said = Read(output);
    EXPECT_NE(said.find("cannot be written (Read-only file system); the game reads the progress"), std::string::npos)
        << said;
    EXPECT_EQ(said.find("lock file"), std::string::npos) << said;
    EXPECT_NE(said.find("result won"), std::string::npos) << said;
}

TEST_F(ExecutableTest, WithoutADisplayTheGameSaysItNeedsOneAndFails)
{
    // Removing the three variables keeps the game from finding a display or being told which video
    // driver to use, even when the tests run on a desktop. If a window opened after all, timeout
    // would stop it after 60 seconds and exit with 124, so the check for 1 fails instead of the
    // test hanging.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 '" +
                                std::string(GLIMMERIX_EXE) + "' " + dataDir + " >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << Read(output);
    EXPECT_NE(Read(output).find("needs a graphical session; use --headless"), std::string::npos) << Read(output);
}

TEST_F(ExecutableTest, AMovedInstallFindsItsLevelsBesideTheExecutable)
{
    const std::filesystem::path prefix = dir.Path() / "moved";
    const std::filesystem::path games = prefix / "games";
    // The levels lie at ../share/games/glimmerix as seen from the folder of the executable, and
    // the game must find them from there, as no --resources option is given. Level 1 is the one
    // file copied, and the one played.
    const std::filesystem::path maps = prefix / "share" / "games" / "glimmerix" / "Maps";
    std::filesystem::create_directories(games);
    std::filesystem::create_directories(maps);
    std::filesystem::copy_file(GLIMMERIX_EXE, games / "glimmerix");
    std::filesystem::copy_file(std::filesystem::path(GLIMMERIX_RESOURCES_DIR) / "Maps" / "1.txt", maps / "1.txt");
    // The game is started from the temporary folder, which has no Maps folder of its own, so a
    // path relative to the working directory cannot stand in for the one relative to the
    // executable.
    const std::string command = "cd '" + dir.Path().string() + "' && '" + (games / "glimmerix").string()
                                + "' --verbose --headless --frames 120 --level 1 " + dataDir + " >'" + output.string()
                                + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Read(output);
    EXPECT_NE(Read(output).find("Level number - 1"), std::string::npos) << Read(output);
    EXPECT_EQ(Read(output).find("cannot be played"), std::string::npos) << Read(output);
}

} // namespace

#include "../engine/TempDir.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the game executable; returns its exit code.
int RunGame(const std::string& arguments, const std::filesystem::path& output)
{
    const std::string command = std::string("'") + GLIMMERIX_EXE + "' " + arguments + " >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExecutableTest : public testing::Test {
protected:
    eng::TempDir dir;
    std::filesystem::path output = dir.Path() / "output.txt";
    std::string dataDir = "--data-dir '" + (dir.Path() / "data").string() + "'";
};

TEST_F(ExecutableTest, UnknownOptionExitsWithTwoAndSaysWhy)
{
    EXPECT_EQ(RunGame("--no-such-option", output), 2);
    EXPECT_NE(Read(output).find("Unknown option: --no-such-option"), std::string::npos);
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

TEST_F(ExecutableTest, LevelOptionPlaysThatLevelAndABrokenOneIsOnlyLogged)
{
    const std::filesystem::path maps = dir.Path() / "resources" / "Maps";
    std::filesystem::create_directories(maps);
    std::string board;
    for (int row = 0; row < 9; ++row) {
        board += std::string(row ? "\n" : "") + "1\t1\t1\t1\t1\t1\t1";
    }
    std::ofstream(maps / "4.txt") << board;
    std::ofstream(maps / "5.txt") << "1\t1";
    const std::string resources = " --resources '" + (dir.Path() / "resources").string() + "' ";
    EXPECT_EQ(RunGame("--headless --frames 100 --level 4" + resources + dataDir, output), 0);
    EXPECT_NE(Read(output).find("Level number - 4"), std::string::npos) << Read(output);
    EXPECT_EQ(RunGame("--headless --frames 100 --level 5" + resources + dataDir, output), 0);
    EXPECT_NE(Read(output).find("Level 5 cannot be played"), std::string::npos) << Read(output);
}

} // namespace

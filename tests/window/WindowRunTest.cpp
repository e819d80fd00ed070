#include "../engine/TempDir.hpp"

#include "Xvfb.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the real executable's --window mode under Xvfb; its output.
std::string PlayInWindow(const std::string& arguments)
{
    eng::TempDir dir;
    const std::filesystem::path output = dir.Path() / "output.txt";
    // The display has no sound card; SDL's silent driver keeps the log quiet.
    const int status =
        RunUnderXvfb(arguments + " --window --seed 1 --data-dir '" + (dir.Path() / "data").string() + "'", output,
                     "SDL_AUDIODRIVER=dummy");
    const std::string text = ReadAll(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    return text;
}

// The bot plays the first level through real mouse events, the real frame
// clock and the renderer, to its end panel.
TEST(WindowRunTest, TheBotPlaysALevelToItsEndInTheWindow)
{
    if (!HaveXvfb()) {
        GTEST_SKIP() << NO_XVFB;
    }
    const std::string text = PlayInWindow("--bot --level 1");
    EXPECT_TRUE(text.find("level 1 seed 1 result won ") != std::string::npos
                || text.find("level 1 seed 1 result lost ") != std::string::npos)
        << text;
    EXPECT_NE(text.find("summary runs 1 "), std::string::npos) << text;
    EXPECT_NE(text.find(" stalls 0 "), std::string::npos) << text;
}

// The monkey's mouse, fingers and back key, clumsy ones among them, on
// slow frames from the first screen on.
TEST(WindowRunTest, TheMonkeyPlaysSlowFramesInTheWindowWithoutAStall)
{
    if (!HaveXvfb()) {
        GTEST_SKIP() << NO_XVFB;
    }
    const std::string text = PlayInWindow("--monkey --frames 240 --slow-frames 20-60");
    EXPECT_NE(text.find("monkey frames 240 seed 1 "), std::string::npos) << text;
    EXPECT_NE(text.find(" result ok "), std::string::npos) << text;
}

} // namespace

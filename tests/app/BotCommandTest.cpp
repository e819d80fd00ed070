/*
 * Runs the game as a separate process in its bot and monkey modes and checks the exit code and the
 * lines it prints. RunGame goes through the shell, sends standard output to a file in a temporary
 * folder and hands that back line by line as a Session. The tests then compare line counts, line
 * beginnings and, for repeated games, whole lines up to the wall-clock figures. The first test
 * differs: it calls the option parser directly and starts no process.
 */
#include "../engine/TempDir.hpp"
#include "app/CommandLine.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/StoredKeys.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

// The exit code stays -1 when the game did not end by itself, for example when a signal killed it,
// so it can't be mistaken for a real code of 0 to 255.
struct Session {
    int exitCode = -1;
    std::vector<std::string> lines;
};

// Runs the game executable and keeps what it printed on standard output.
Session RunGame(const std::string& arguments, const eng::TempDir& dir)
{
    const std::filesystem::path out = dir.Path() / "out.txt";
    // The paths are in single quotes so that spaces in them survive the shell, while the arguments
    // stay unquoted and are split into words there. Standard error is dropped, because a log line
    // mixed into the output would upset the line counts the tests rely on.
    const std::string command = std::string("'") + GLIMMERIX_EXE + "' " + arguments + " --data-dir '"
                                + (dir.Path() / "data").string() + "' >'" + out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    Session session;
    session.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        session.lines.push_back(line);
    }
    return session;
}

bool StartsWith(const std::string& text, const std::string& start)
{
    // Searching backwards from position 0 can match at index 0 and nowhere else, so this tests the
    // beginning without scanning the rest of the text.
    return text.rfind(start, 0) == 0;
}

TEST(BotCommandTest, TheOptionsAreUnderstood)
{
    const CommandLine::Result r = CommandLine::Parse({"--bot", "--runs", "20", "--json"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.bot);
    EXPECT_EQ(r.options.runs, 20);
    EXPECT_TRUE(r.options.json);
    EXPECT_TRUE(CommandLine::Parse({"--monkey", "--json"}).options.monkey);
    EXPECT_FALSE(CommandLine::Parse({"--bot", "--runs", "0"}).error.empty());
}

TEST(BotCommandTest, OneLinePerRunThenTheSummary)
{
    eng::TempDir dir;
    const Session session = RunGame("--headless --bot --level 2 --seed 1 --runs 3", dir);
    EXPECT_EQ(session.exitCode, 0);
    // Three runs and one summary. The assertion stops the test here, as the indexing below would
    // run past the end of a shorter output.
    ASSERT_EQ(session.lines.size(), 4u);
    for (int run = 0; run < 3; ++run) {
        // Each run takes the next seed: with --seed 1 the three lines must name seeds 1, 2 and 3.
        EXPECT_TRUE(StartsWith(session.lines[static_cast<size_t>(run)], "level 2 seed " + std::to_string(run + 1) + " result "))
            << session.lines[static_cast<size_t>(run)];
    }
    EXPECT_TRUE(StartsWith(session.lines[3], "summary runs 3 ")) << session.lines[3];
}

// With a network that never fills, and with the house network's cards closed
// by the bot after each level, runs still play through one after another.
TEST(BotCommandTest, RunsPlayThroughWhateverTheAdvertisingNetwork)
{
    for (const char* ads : {"none", "house"}) {
        eng::TempDir dir;
        const Session session = RunGame(std::string("--headless --bot --level 1 --seed 1 --runs 2 --ads ") + ads, dir);
        EXPECT_EQ(session.exitCode, 0);
        ASSERT_EQ(session.lines.size(), 3u) << ads;
        for (size_t run = 0; run < 2; ++run) {
            EXPECT_NE(session.lines[run].find("result won"), std::string::npos) << ads << ": " << session.lines[run];
        }
    }
}

TEST(BotCommandTest, JsonGivesOneObjectPerLineAndTheSameSeedTheSameGame)
{
    eng::TempDir dir;
    const Session first = RunGame("--bot --classic --seed 5 --json", dir);
    const Session again = RunGame("--bot --classic --seed 5 --json", dir);
    EXPECT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_TRUE(StartsWith(first.lines[0], "{\"level\":\"classic\",\"seed\":5,\"result\":")) << first.lines[0];
    EXPECT_TRUE(StartsWith(first.lines[1], "{\"summary\":true,\"runs\":1,")) << first.lines[1];
    ASSERT_EQ(again.lines.size(), 2u);
    // Wall-clock time differs between two identical games, so the line is cut before that key and
    // the rest must match exactly.
    const auto played = [](const std::string& line) { return line.substr(0, line.find("\"wall_ms\"")); };
    EXPECT_EQ(played(first.lines[0]), played(again.lines[0]));
}

TEST(BotCommandTest, TheMonkeyReportsItsSession)
{
    eng::TempDir dir;
    const Session session = RunGame("--headless --monkey --frames 600 --seed 3", dir);
    EXPECT_EQ(session.exitCode, 0);
    ASSERT_EQ(session.lines.size(), 1u);
    EXPECT_TRUE(StartsWith(session.lines[0], "monkey frames 600 ")) << session.lines[0];
    EXPECT_NE(session.lines[0].find(" result ok "), std::string::npos) << session.lines[0];
}

} // namespace

// Reduced motion changes what the player sees and never how the level plays:
// a boss level, whose attacks crack the screen, plays to the very same runs.
TEST(BotCommandTest, ReducedMotionPlaysTheSameRuns)
{
    const auto runs = [](bool reducedMotion) {
        eng::TempDir dir;
        std::filesystem::create_directories(dir.Path() / "data");
        // The game is another process and sees this setting through the file alone, so it is
        // stored before the game starts, under the same data folder that RunGame passes.
        eng::SettingsStore::OpenFile(dir.Path() / "data" / eng::SettingsStore::DEFAULT_FILE_NAME)
            ->SetInt(StoredKeys::REDUCED_MOTION, reducedMotion ? 1 : 0);
        Session session = RunGame("--headless --bot --player casual --level 6 --seed 1 --runs 2 --save-progress", dir);
        EXPECT_EQ(session.exitCode, 0);
        // Everything but the wall-clock figures.
        for (std::string& line : session.lines) {
            line = line.substr(0, line.find(" wall_ms"));
        }
        return session.lines;
    };
    const std::vector<std::string> moving = runs(false);
    // Two runs and the summary. Without this check two sessions that both printed nothing would
    // compare equal and the test would pass.
    ASSERT_EQ(moving.size(), 3u);
    EXPECT_EQ(runs(true), moving);
}

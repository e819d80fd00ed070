/*
 * Checks that LogFile copies the lines given to eng::Log into a file for as long as the object
 * lives, and that it moves a full file aside under a second name. The tests write through the
 * static eng::Log, not through the LogFile, so inner blocks decide when copying starts and stops.
 * Stderr output is a shared switch, so a test that turns it off turns it on again before it ends.
 */
#include "app/LogFile.hpp"

#include "../engine/TempDir.hpp"
#include "../engine/Unprivileged.hpp"
#include "engine/Log.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace glimmerix;

namespace {

// A missing file reads as an empty string, so it shows up as a text mismatch. Some tests call this
// while a LogFile is still open, so a line must have reached the file by the time Write returns.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, CopiesLinesWhileItLivesAndKeepsEarlierRuns)
{
    eng::TempDir dir;
    const std::filesystem::path file = dir.Path() / "glimmerix.log";
    eng::Log::SetStderr(false);
    {
        LogFile log(file);
        eng::Log::Write("first run");
    }
    {
        LogFile log(file);
        ASSERT_TRUE(log.IsOpen());
        eng::Log::Write("second run");
        EXPECT_EQ(Read(file), "first run\nsecond run\n");
    }
    eng::Log::Write("after");
    eng::Log::SetStderr(true);
    EXPECT_EQ(Read(file), "first run\nsecond run\n");
}

TEST(LogFileTest, AFileOverTheLimitBecomesTheOldOneAtStartAndWhileRunning)
{
    eng::TempDir dir;
    const std::filesystem::path file = dir.Path() / "glimmerix.log";
    const std::filesystem::path old = LogFile::RotatedName(file);
    constexpr std::uintmax_t LIMIT = 20;
    std::ofstream(old) << "oldest\n";
    // With its newline this is 22 bytes, over the limit of 20, so it moves to the old name and
    // replaces "oldest" there.
    std::ofstream(file) << "a run of twenty bytes\n";
    eng::Log::SetStderr(false);
    {
        LogFile log(file, LIMIT);
        eng::Log::Write("started over");
        EXPECT_EQ(Read(old), "a run of twenty bytes\n");
        EXPECT_EQ(Read(file), "started over\n");
        // The file holds 13 bytes, still under 20, so this 19-byte line joins it although the
        // total becomes 32. The line after it starts a new file.
        eng::Log::Write("now past the limit");
        eng::Log::Write("next");
    }
    eng::Log::SetStderr(true);
    EXPECT_EQ(Read(old), "started over\nnow past the limit\n");
    EXPECT_EQ(Read(file), "next\n");
}

// Two games sharing a log folder each counted only their own bytes: one
// renamed the file under the other, whose lines then went to the old file
// and were lost at the next rename.
TEST(LogFileTest, GamesSharingTheFileRotateItByItsRealSizeAndLoseNoLine)
{
    eng::TempDir dir;
    const std::filesystem::path file = dir.Path() / "glimmerix.log";
    constexpr std::uintmax_t LIMIT = 50;
    std::string written;
    eng::Log::SetStderr(false);
    {
        LogFile first(file, LIMIT);
        LogFile second(file, LIMIT);
        for (int i = 0; i < 10; ++i) {
            const std::string line = "line " + std::to_string(i) + "\n";
            // The log adds the newline itself. Both LogFile objects copy the line, so each pass
            // adds 14 bytes, 140 in the end.
            eng::Log::Write(line.substr(0, line.size() - 1));
            written += line + line;
        }
    }
    eng::Log::SetStderr(true);
    const std::string kept = Read(LogFile::RotatedName(file)) + Read(file);
    EXPECT_LT(Read(file).size(), LIMIT + 2 * 7);
    EXPECT_GE(kept.size(), LIMIT);
    // Early lines may go when the old file is replaced, but what remains must be the unbroken tail
    // of what was written.
    EXPECT_EQ(written.substr(written.size() - kept.size()), kept);
}

TEST(LogFileTest, AFullFileThatCannotBeRenamedStopsWithALineSayingSo)
{
    eng::TempDir dir;
    const eng::Unprivileged user(dir.Path());
    const std::filesystem::path folder = dir.Path() / "logs";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "glimmerix.log";
    constexpr std::uintmax_t LIMIT = 20;
    std::ofstream(file) << "a run of twenty bytes\n";
    // Renaming needs write permission on the folder, appending to an existing file does not, so
    // the notice can still go into the full file.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    eng::Log::SetStderr(false);
    {
        LogFile log(file, LIMIT);
        eng::Log::Write("one");
        eng::Log::Write("two");
    }
    eng::Log::SetStderr(true);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    const std::string text = Read(file);
    EXPECT_EQ(text.rfind("a run of twenty bytes\nThe log file is full and cannot be renamed", 0), 0U) << text;
    EXPECT_EQ(text.find("one"), std::string::npos) << text;
}

TEST(LogFileTest, UnwritablePlaceIsOneLogLine)
{
    eng::LogCapture capture;
    eng::Log::SetStderr(false);
    const LogFile log("/nonexistent-folder/glimmerix.log");
    eng::Log::SetStderr(true);
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(capture.Count("Cannot write the log file"), 1);
}

// The descriptor of this process that has the file open, or -1.
int DescriptorOf(const std::filesystem::path& file)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // With an error_code, an unreadable entry gives an empty path that matches nothing,
        // instead of an exception.
        if (std::filesystem::read_symlink(entry.path(), error) == file) {
            return std::stoi(entry.path().filename().string());
        }
    }
    return -1;
}

// Otherwise the link handler and the browser would inherit the open log.
TEST(LogFileTest, IsClosedInProgramsTheGameStarts)
{
    eng::TempDir dir;
    const std::filesystem::path file = dir.Path() / "glimmerix.log";
    const LogFile log(file);
    const int fd = DescriptorOf(file);
    ASSERT_GE(fd, 0);
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
}

} // namespace

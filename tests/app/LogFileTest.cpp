/*
 * Checks the log file against real files in a temporary folder: lines go in through the shared
 * eng::Log while a LogFile is alive, and the tests read the files back. The stderr switch belongs
 * to the whole process, so a test that turns it off also turns it on again.
 */
#include "app/LogFile.hpp"

#include "../engine/TempDir.hpp"
#include "engine/Log.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace glimmerix;

namespace {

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
    // 22 bytes with the newline, over the limit of 20, so opening the log moves it to the old name
    // and replaces the "oldest" text there.
    std::ofstream(file) << "a run of twenty bytes\n";
    eng::Log::SetStderr(false);
    {
        LogFile log(file, LIMIT);
        eng::Log::Write("started over");
        EXPECT_EQ(Read(old), "a run of twenty bytes\n");
        EXPECT_EQ(Read(file), "started over\n");
        // The file holds 13 bytes and this line adds 19. The line that crosses the limit still
        // stays with the earlier ones; the next line starts a new file.
        eng::Log::Write("now past the limit");
        eng::Log::Write("next");
    }
    eng::Log::SetStderr(true);
    EXPECT_EQ(Read(old), "started over\nnow past the limit\n");
    EXPECT_EQ(Read(file), "next\n");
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
        // The link holds a resolved absolute path, so the given path must be one too. A failed
        // read yields an empty path instead of throwing.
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
    // On -1 fcntl would return -1 as well, which has the FD_CLOEXEC bit set, and the check below
    // would pass wrongly.
    ASSERT_GE(fd, 0);
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
}

} // namespace

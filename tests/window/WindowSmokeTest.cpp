#include "../engine/TempDir.hpp"

#include "../sdl/PngPicture.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

bool HaveXvfb()
{
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Distinct colours in a picture: a blank or failed frame has one or two.
size_t Colours(const std::filesystem::path& file)
{
    const PngPicture loaded(file);
    std::set<uint32_t> colours;
    for (int y = 0; y < loaded.height; y += 3) {
        for (int x = 0; x < loaded.width; x += 3) {
            colours.insert(loaded.At(x, y));
        }
    }
    return colours.size();
}

TEST(WindowSmokeTest, RealWindowUnderXvfbDrawsTheArtSheet)
{
    if (!HaveXvfb()) {
        GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb xauth); the real-window check is skipped";
    }
    eng::TempDir dir;
    const std::filesystem::path shot = dir.Path() / "window.png";
    const std::filesystem::path output = dir.Path() / "output.txt";
    // A real window loads the system's GL driver and D-Bus, which keep
    // allocations until the process ends; those are suppressed by library
    // name, so a leak of our own still fails the run.
    const std::string command = std::string("LSAN_OPTIONS=suppressions=") + GLIMMERIX_LSAN_SUPPRESSIONS +
                                " xvfb-run -a -s '-screen 0 1024x1024x24' '" + GLIMMERIX_EXE +
                                "' --art-sheet --frames 30 --data-dir '" + (dir.Path() / "data").string() +
                                "' --screenshot '" + shot.string() + "' >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(Colours(shot), 500u);
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Under Xvfb the OpenGL driver is Mesa's llvmpipe, so the automatic choice is
// SDL's software renderer: the first start decides from the probe, the second
// from what the first remembered, and neither maps an OpenGL library.
TEST(WindowSmokeTest, SoftwareRendererIsChosenWithoutMappingOpenGl)
{
    if (!HaveXvfb()) {
        GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb xauth); the real-window check is skipped";
    }
    eng::TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    const std::string log = (dir.Path() / "log.txt").string();
    const std::string maps = (dir.Path() / "maps.txt").string();
    // Each run counts its OpenGL mappings once its window is open, then is stopped.
    const std::string run = "rm -f '" + log + "'; '" + GLIMMERIX_EXE + "' --frames 6000 --data-dir '" + data +
                            "' 2>'" + log + "' & pid=$!; for i in $(seq 400); do grep -q 'drawing with' '" + log +
                            "' && break; sleep 0.05; done; grep -cE 'libGL|libLLVM|_dri' /proc/$pid/maps >>'" +
                            maps + "'; grep -o 'drawing with [a-z]*' '" + log + "' >>'" + maps +
                            "'; kill $pid; wait $pid; ";
    const std::filesystem::path script = dir.Path() / "runs.sh";
    std::ofstream(script) << run << run << "\n";
    const std::string command = std::string("LSAN_OPTIONS=suppressions=") + GLIMMERIX_LSAN_SUPPRESSIONS +
                                " xvfb-run -a -s '-screen 0 1024x1024x24' sh '" + script.string() + "'";
    ASSERT_NE(std::system(command.c_str()), -1);
    EXPECT_EQ(ReadAll(maps), "0\ndrawing with software\n0\ndrawing with software\n");
}

} // namespace

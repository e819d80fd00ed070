#include "../engine/TempDir.hpp"

#include "../sdl/PngPicture.hpp"
#include "Xvfb.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
        GTEST_SKIP() << NO_XVFB;
    }
    eng::TempDir dir;
    const std::filesystem::path shot = dir.Path() / "window.png";
    const std::filesystem::path output = dir.Path() / "output.txt";
    const int status = RunUnderXvfb("--art-sheet --frames 30 --data-dir '" + (dir.Path() / "data").string()
                                        + "' --screenshot '" + shot.string() + "'",
                                    output);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(Colours(shot), 500u);
}

// The share of pixels where two pictures of one size differ clearly in a
// colour channel; 1 when their sizes differ.
double Differing(const PngPicture& a, const PngPicture& b)
{
    if (a.width != b.width || a.height != b.height || a.Empty()) {
        return 1;
    }
    constexpr int CLEAR = 48;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            const int ca = static_cast<int>((a.pixels[i] >> shift) & 0xFF);
            const int cb = static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            if (std::abs(ca - cb) > CLEAR) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

// A phone-shaped window shows the tall layout over the whole window, no bars,
// and the same picture as the headless run of that size: the same board, HUD
// and banner in the same places (the jewels' own movement aside).
TEST(WindowSmokeTest, ATallWindowShowsTheTallLayoutAsTheHeadlessPictureDoes)
{
    if (!HaveXvfb()) {
        GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb xauth); the real-window check is skipped";
    }
    for (const char* size : {"390x844", "1080x2340"}) {
        eng::TempDir dir;
        const std::string game = "'" + std::string(GLIMMERIX_EXE) + "' --level 7 --seed 7 --frames 90 --size " + size
                                 + " --data-dir '" + (dir.Path() / "data").string() + "' --screenshot ";
        const std::filesystem::path window = dir.Path() / "window.png";
        const std::filesystem::path headless = dir.Path() / "headless.png";
        const std::string quiet = " >'" + (dir.Path() / "output.txt").string() + "' 2>&1";
        const std::string windowRun = std::string("LSAN_OPTIONS=suppressions=") + GLIMMERIX_LSAN_SUPPRESSIONS
                                      + " xvfb-run -a -s '-screen 0 1200x2400x24' " + game + "'" + window.string() + "'"
                                      + quiet;
        ASSERT_EQ(std::system(windowRun.c_str()), 0) << size;
        ASSERT_EQ(std::system((game + "'" + headless.string() + "' --headless" + quiet).c_str()), 0) << size;
        const PngPicture shown(window);
        const PngPicture drawn(headless);
        EXPECT_EQ(std::to_string(shown.width) + "x" + std::to_string(shown.height), size);
        EXPECT_LT(Differing(shown, drawn), 0.05) << size;
    }
}

bool HaveX11Tools()
{
    return std::system("command -v xdotool >/dev/null 2>&1 && command -v xwd >/dev/null 2>&1 && "
                       "command -v xwininfo >/dev/null 2>&1")
           == 0;
}

// Distinct colours in an xwd capture of a 32-bit window: a header of 32-bit
// big-endian fields (its size first, the colour count 20th), the colour
// table, then one word per pixel.
size_t XwdColours(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto field = [&bytes](size_t index) {
        const size_t at = index * 4;
        return at + 4 <= bytes.size() ? (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16)
                                            | (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]}
                                      : 0u;
    };
    constexpr size_t HEADER_SIZE = 0;
    constexpr size_t COLOUR_COUNT = 19;
    constexpr size_t COLOUR_ENTRY = 12;
    std::set<uint32_t> colours;
    for (size_t at = field(HEADER_SIZE) + field(COLOUR_COUNT) * COLOUR_ENTRY; at + 4 <= bytes.size(); at += 4 * 7) {
        colours.insert(uint32_t{bytes[at]} | (uint32_t{bytes[at + 1]} << 8) | (uint32_t{bytes[at + 2]} << 16));
    }
    return colours.size();
}

// A window uncovered while it has no focus (its frames and clock standing
// still) is drawn again at once, not left blank until the focus comes back.
TEST(WindowSmokeTest, AnUnfocusedWindowIsDrawnAgainWhenUncovered)
{
    if (!HaveXvfb() || !HaveX11Tools()) {
        GTEST_SKIP() << "xvfb-run, xdotool or xwd is missing (apt-get install xvfb xauth xdotool x11-apps x11-utils); "
                        "the uncovered-window check is skipped";
    }
    eng::TempDir dir;
    const std::filesystem::path capture = dir.Path() / "window.xwd";
    const std::string command = std::string("LSAN_OPTIONS=suppressions=") + GLIMMERIX_LSAN_SUPPRESSIONS
                                + " xvfb-run -a -s '-screen 0 1024x1024x24' bash '" + GLIMMERIX_UNCOVER_SCRIPT + "' '"
                                + GLIMMERIX_EXE + "' '" + capture.string() + "' '" + (dir.Path() / "data").string()
                                + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_GT(XwdColours(capture), 500u);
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
    const std::string run = "rm -f '" + log + "'; '" + GLIMMERIX_EXE + "' --verbose --frames 6000 --data-dir '" + data
                            + "' 2>'" + log + "' & pid=$!; for i in $(seq 400); do grep -q 'drawing with' '" + log
                            + "' && break; sleep 0.05; done; grep -cE 'libGL|libLLVM|_dri' /proc/$pid/maps >>'" + maps
                            + "'; grep -o 'drawing with [a-z]*' '" + log + "' >>'" + maps + "'; kill $pid; wait $pid; ";
    const std::filesystem::path script = dir.Path() / "runs.sh";
    std::ofstream(script) << run << run << "\n";
    const std::string command = std::string("LSAN_OPTIONS=suppressions=") + GLIMMERIX_LSAN_SUPPRESSIONS +
                                " xvfb-run -a -s '-screen 0 1024x1024x24' sh '" + script.string() + "'";
    ASSERT_NE(std::system(command.c_str()), -1);
    EXPECT_EQ(ReadAll(maps), "0\ndrawing with software\n0\ndrawing with software\n");
}

// A player's start, in a real window with its sound: the terminal shows
// nothing but the one warning a machine without a sound card earns (ALSA's
// own complaints go to the log), while the log file has every line.
TEST(WindowSmokeTest, ANormalStartKeepsTheTerminalQuiet)
{
    if (!HaveXvfb()) {
        GTEST_SKIP() << NO_XVFB;
    }
    eng::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    const std::filesystem::path session = dir.Path() / "run";
    std::filesystem::create_directory(session);
    std::filesystem::permissions(session, std::filesystem::perms::owner_all);
    const std::filesystem::path output = dir.Path() / "output.txt";
    const int status = RunUnderXvfb("--frames 300 --data-dir '" + data.string() + "'", output,
                                    "XDG_RUNTIME_DIR='" + session.string() + "'");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::istringstream said(ReadAll(output));
    for (std::string line; std::getline(said, line);) {
        EXPECT_EQ(line.rfind("No sound device, playing silent", 0), 0u) << line;
    }
    const std::string log = ReadAll(data / "glimmerix.log");
    for (const char* line : {"Window open", "aspect ration before", "Adunit rbuildRewardVideoewo"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
}

} // namespace

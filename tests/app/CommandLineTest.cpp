/*
 * Feeds argument lists to the command-line parser and checks the options or the error that come
 * back; no game is started. Accepted lines are compared field by field, including the defaults of
 * an empty line. Refused lines sit in one table of BadCase values, and a parameterised test runs
 * once for each entry, looking for the expected text in the error. An empty error string means the
 * line was accepted, which is why the tests look at it before trusting the options.
 */
#include "app/CommandLine.hpp"

#include "../engine/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

using namespace glimmerix;

namespace {

CommandLine::Result Parse(std::vector<std::string> args)
{
    return CommandLine::Parse(args);
}

TEST(CommandLineTest, NoOptionsMeansTheWindowUntilClosed)
{
    const CommandLine::Result r = Parse({});
    EXPECT_TRUE(r.error.empty());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.frames, 0);
    EXPECT_EQ(r.options.width, 480);
    EXPECT_EQ(r.options.height, 800);
}

TEST(CommandLineTest, EveryOptionIsUnderstood)
{
    // A real folder is needed here because the parser refuses a --resources path that does not
    // exist. The /tmp/d given to --data-dir needs no such preparation.
    const eng::TempDir resources;
    const std::string resourcesOption = "--resources=" + resources.Path().string();
    // Both ways of giving a value appear here, a separate argument and one joined with an equals
    // sign. --help does not cut the parsing short: the --level after it is still read. 720 is the
    // highest level accepted, as 721 is among the refused cases below.
    const CommandLine::Result r =
        Parse({"--seed", "42", "--data-dir", "/tmp/d", resourcesOption, "--frames", "30", "--screenshot", "s.png",
               "--size", "960x1600", "--headless", "--help", "--level", "720"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.resources, resources.Path());
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_EQ(r.options.width, 960);
    EXPECT_EQ(r.options.height, 1600);
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.help);
    EXPECT_EQ(r.options.level, 720);
    // These are parsed one by one since many modes exclude each other; --art-sheet with --classic,
    // for example, is an error.
    EXPECT_TRUE(Parse({"--art-sheet"}).options.artSheet);
    EXPECT_TRUE(Parse({"--classic"}).options.classic);
    EXPECT_TRUE(Parse({"--bot", "--save-progress"}).options.saveProgress);
    EXPECT_TRUE(Parse({"--map"}).options.map);
    EXPECT_EQ(Parse({"--renderer", "software"}).options.renderer, "software");
    EXPECT_EQ(Parse({"--renderer=gl"}).options.renderer, "gl");
    // The single value 100-300 is split into a minimum and a maximum in milliseconds. --window is
    // there because --slow-frames is refused without it, and --monkey because --window is refused
    // without --bot or --monkey.
    const Options window = Parse({"--monkey", "--window", "--slow-frames", "100-300"}).options;
    EXPECT_TRUE(window.window);
    EXPECT_EQ(window.slowFramesMinMs, 100);
    EXPECT_EQ(window.slowFramesMaxMs, 300);
}

// The message is a part of the expected error, not the whole of it, so a case may pin down just
// the beginning or, like the one with 100000 digits, just the end note about the length.
struct BadCase {
    std::vector<std::string> args;
    const char* message;
};

// Keeps test names readable in ctest's list.
void PrintTo(const BadCase& c, std::ostream* os)
{
    for (const std::string& arg : c.args) {
        *os << arg << " ";
    }
}

class CommandLineErrorTest : public testing::TestWithParam<BadCase> {};

// The second check matters for arguments that contain a line break themselves: the error must show
// it as a backslash and an n, or quoting the argument would split the message over two lines.
TEST_P(CommandLineErrorTest, SaysWhatIsWrongInOneLine)
{
    const CommandLine::Result r = Parse(GetParam().args);
    EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
}

// Each entry needs an argument list that breaks one rule, since a line with two mistakes would tie
// the test to the order in which the parser checks them. When two options clash, the message names
// them in an order of the parser's own: --classic before --art-sheet on the line still reads
// "--art-sheet and --classic". A value starting with two dashes counts as missing, even after an
// equals sign, whereas -1 is taken as a value and then refused as a bad one. /dev/null exists but
// is no folder, which gives --data-dir its own message.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineErrorTest,
                         testing::Values(BadCase{{"--bogus"}, "Unknown option: \"--bogus\""},
                                         BadCase{{"level"}, "Unknown option: \"level\""},
                                         BadCase{{"--x\n--y"}, "Unknown option: \"--x\\n--y\""},
                                         BadCase{{"--frames"}, "--frames needs a value"},
                                         BadCase{{"--frames", "0"}, "Bad value for --frames"},
                                         BadCase{{"--frames", "ten"}, "Bad value for --frames"},
                                         BadCase{{"--seed", "-1"}, "Bad value for --seed"},
                                         BadCase{{"--size", "480"}, "Bad value for --size"},
                                         BadCase{{"--size", "4x4"}, "Bad value for --size"},
                                         BadCase{{"--headless=yes"}, "--headless takes no value"},
                                         BadCase{{"--data-dir="}, "Bad value for --data-dir"},
                                         BadCase{{"--level", "0"}, "Bad value for --level"},
                                         BadCase{{"--level", "721"}, "Bad value for --level"},
                                         BadCase{{"--ads", "admob"}, "Bad value for --ads"},
                                         BadCase{{"--ad-preview", "banner"}, "Bad value for --ad-preview"},
                                         // A missing value does not swallow the next option.
                                         BadCase{{"--data-dir", "--headless"}, "--data-dir needs a value"},
                                         BadCase{{"--data-dir=--headless"}, "--data-dir needs a value"},
                                         BadCase{{"--seed", "--level", "3"}, "--seed needs a value"},
                                         BadCase{{"--data-dir"}, "--data-dir needs a value"},
                                         // Options that ask for two different games.
                                         BadCase{{"--level", "3", "--classic"}, "--level and --classic cannot be used together"},
                                         BadCase{{"--classic", "--art-sheet"}, "--art-sheet and --classic cannot be used together"},
                                         BadCase{{"--bot", "--monkey"}, "--bot and --monkey cannot be used together"},
                                         BadCase{{"--bot", "--screenshot", "a.png"}, "--screenshot and --bot cannot be used together"},
                                         BadCase{{"--level", "3", "--level", "4"}, "--level is given twice"},
                                         BadCase{{"--runs", "5"}, "--runs only goes with --bot"},
                                         BadCase{{"--json"}, "--json only goes with --bot or --monkey"},
                                         BadCase{{"--save-progress", "--monkey"}, "--save-progress only goes with --bot"},
                                         BadCase{{"--window"}, "--window only goes with --bot or --monkey"},
                                         BadCase{{"--bot", "--window", "--headless"}, "--window and --headless cannot be used together"},
                                         BadCase{{"--bot", "--window", "--session", "5"}, "--window and --session cannot be used together"},
                                         BadCase{{"--bot", "--slow-frames", "100-300"}, "--slow-frames only goes with --window"},
                                         BadCase{{"--bot", "--window", "--slow-frames", "300-100"}, "Bad value for --slow-frames"},
                                         BadCase{{"--bot", "--window", "--slow-frames", "100"}, "Bad value for --slow-frames"},
                                         // Folders that are not there or not folders.
                                         BadCase{{"--resources", "/nonexistent/glimmerix-resources"}, "--resources names no folder"},
                                         BadCase{{"--data-dir", "/dev/null"}, "--data-dir names a file, not a folder"},
                                         // Outside text is shown in one line and cut short.
                                         BadCase{{"--frames", "1\n2"}, "Bad value for --frames: \"1\\n2\""},
                                         BadCase{{"--frames", std::string(100000, '9')}, "(100000 bytes)"},
                                         BadCase{{"--renderer", "vulkan"}, "Bad value for --renderer"},
                                         BadCase{{"--map", "--level", "3"}, "--map and --level cannot be used together"}));

// --ads and --no-ads fill separate fields and may be given together: choosing a network does not
// set noAds, and noAds leaves the chosen network as it is.
TEST(CommandLineTest, TheAdvertisingOptions)
{
    const CommandLine::Result defaults = Parse({});
    EXPECT_EQ(defaults.options.ads, Options::Ads::House);
    EXPECT_FALSE(defaults.options.noAds);
    EXPECT_EQ(defaults.options.adPreview, Options::AdPreview::None);
    const CommandLine::Result r = Parse({"--ads", "none", "--no-ads", "--ad-preview", "video"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.ads, Options::Ads::None);
    EXPECT_TRUE(r.options.noAds);
    EXPECT_EQ(r.options.adPreview, Options::AdPreview::Video);
    EXPECT_EQ(Parse({"--ads=house", "--ad-preview=interstitial"}).options.adPreview, Options::AdPreview::Interstitial);
}

TEST(CommandLineTest, UsageListsEveryOption)
{
    // The names are written out by hand with the placeholder for their value, so rewording a
    // placeholder in the usage text fails this test too. A new option is checked here once it is
    // added to the list.
    const std::string usage = CommandLine::Usage();
    for (const char* name :
         {"--help", "--seed S", "--data-dir DIR", "--resources DIR", "--frames N", "--screenshot FILE", "--size WxH",
          "--headless", "--art-sheet", "--level N", "--map", "--renderer gl|software"}) {
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    }
}

} // namespace

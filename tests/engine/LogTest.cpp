/*
 * Checks that text handed to the log comes out as one printable line, whatever bytes it holds.
 * Parameterized cases send a string through Log::Write while a LogCapture collects the result,
 * then compare it with the escaped form; a separate test checks Log::Quote, which returns its text
 * directly. The stderr switch is shared by the process, so the fixture turns it off before a case
 * and on again after it.
 */
#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace eng {
namespace {

struct LineCase {
    std::string name;
    std::string written;
    std::string logged;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogLineTest : public testing::TestWithParam<LineCase> {
protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }
};

TEST_P(LogLineTest, EveryCallIsOnePrintableLine)
{
    LogCapture log;
    Log::Write(GetParam().written);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Lines().front(), GetParam().logged);
}

// Some literals are split in two because a hex escape takes in every hex digit after it: \xBF1
// would be read as one escape. The Nul case passes its length, 3, since a plain literal would end
// at the zero byte.
INSTANTIATE_TEST_SUITE_P(Lines, LogLineTest,
    testing::Values(LineCase{"Plain", "Level number - 3", "Level number - 3"},
        LineCase{"Newline", "name: a\nb\r", "name: a\\nb\\r"},
        LineCase{"Tab", "a\tb", "a\\tb"},
        LineCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
        LineCase{"TerminalEscape", "\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        LineCase{"Delete", "a\x7f", "a\\x7F"},
        LineCase{"ByteOrderMark", "\xEF\xBB\xBF" "1\t2", "\\u{FEFF}1\\t2"},
        LineCase{"C1Control", "\xC2\x9B" "31m", "\\u{009B}31m"},
        LineCase{"DirectionOverride", "a\xE2\x80\xAE" "b", "a\\u{202E}b"},
        LineCase{"NotUtf8", "\xFF\xC3(", "\\xFF\\xC3("},
        LineCase{"Overlong", "\xC0\xAF", "\\xC0\\xAF"},
        LineCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        LineCase{"Utf8Text", "Niveau \xC3\xA9t\xC3\xA9 \xE2\x98\x85", "Niveau \xC3\xA9t\xC3\xA9 \xE2\x98\x85"},
        LineCase{"CutAtTheEnd", std::string(Log::MAX_LINE_BYTES + 10, 'x'),
            std::string(Log::MAX_LINE_BYTES, 'x') + " ... (10 more bytes)"}),
    [](const testing::TestParamInfo<LineCase>& testInfo) { return testInfo.param.name; });

TEST(LogTest, QuotedTextIsCutShortAndPrintable)
{
    EXPECT_EQ(Log::Quote("12a"), "\"12a\"");
    EXPECT_EQ(Log::Quote("1\r"), "\"1\\r\"");
    const std::string token(3 * 1024 * 1024, '7');
    EXPECT_EQ(Log::Quote(token), "\"" + std::string(Log::MAX_QUOTED_BYTES, '7') + "...\" (3145728 bytes)");
    // The cut never splits a character.
    const std::string stars = std::string(Log::MAX_QUOTED_BYTES - 1, 'a') + "\xE2\x98\x85\xE2\x98\x85";
    // Here 63 + 2 * 3 = 69 bytes exceed the limit of 64, which falls inside the first star, so the
    // cut moves back to 63.
    EXPECT_EQ(Log::Quote(stars), "\"" + std::string(Log::MAX_QUOTED_BYTES - 1, 'a') + "...\" (69 bytes)");
}

} // namespace
} // namespace eng

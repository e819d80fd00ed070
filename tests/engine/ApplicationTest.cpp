/*
 * Checks which links are passed on to the link opener, what is logged for the others, and that
 * quitting only raises a flag. The link suite installs an opener that records each URL and opens
 * nothing. Opener and quit flag are static and outlive a test, so the tests put them back.
 */
#include "engine/Application.hpp"

#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace eng {
namespace {

struct LinkCase {
    std::string url;
    bool accepted;
};

// Keeps test names readable in ctest's list.
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.url.size() << " characters";
}

class ApplicationLinkTest : public testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override
    {
        Log::SetStderr(false);
        // The opener holds this fixture's address, so TearDown has to remove it before the fixture
        // is gone.
        Application::SetLinkOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        Application::SetLinkOpener(nullptr);
        Log::SetStderr(true);
    }

    std::vector<std::string> opened;
};

TEST_P(ApplicationLinkTest, OnlyPlainWebLinksReachTheOpener)
{
    const LinkCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted);
    if (c.accepted) {
        // The link must arrive once and unchanged, with the capitals of its scheme kept.
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
        EXPECT_TRUE(log.Lines().empty());
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(log.Count("refused"), 1);
    }
}

// Accepted are http and https in any mix of case with something after the slashes. Blanks and
// control characters are refused anywhere, even in front. The explicit length of 11 keeps the zero
// byte and the y after it, which a plain literal would lose.
INSTANTIATE_TEST_SUITE_P(Links, ApplicationLinkTest,
    testing::Values(LinkCase{"https://example.com/path?q=1&r=%20#top", true},
        LinkCase{"http://a.example", true},
        LinkCase{"HTTPS://ok.example", true},
        LinkCase{"hTTp://mixed.example", true},
        LinkCase{"javascript:alert(1)", false},
        LinkCase{"file:///etc/passwd", false},
        LinkCase{"ftp://files.example", false},
        LinkCase{"http://a b", false},
        LinkCase{"https://x\n", false},
        LinkCase{"https://x\tz", false},
        LinkCase{std::string("https://x\0y", 11), false},
        LinkCase{"https://x\x7f", false},
        LinkCase{" https://x", false},
        LinkCase{"https://", false},
        LinkCase{"", false}));

TEST(ApplicationTest, OpenerFailureIsReported)
{
    // The link itself is fine here, so the false result can only come from the opener.
    Application::SetLinkOpener([](std::string_view) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    Application::SetLinkOpener(nullptr);
}

TEST(ApplicationTest, QuitIsARequestUntilReset)
{
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
}

} // namespace
} // namespace eng

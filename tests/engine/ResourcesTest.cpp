/*
 * Checks how Resources::LoadText turns a name into a file's text: which folder it looks in, when
 * it adds .txt, and which names and sizes it turns down. Each test writes its files below a
 * temporary folder set as the override, loads by name, and checks the text, the reason given or
 * the captured log lines.
 */
#include "engine/Resources.hpp"

#include "engine/Log.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, so tests can name any path. Binary mode keeps the byte count
// equal to the text's length, which the size limit test relies on.
void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class ResourcesTest : public testing::Test {
protected:
    // Log output to stderr is off because many of these tests cause log lines on purpose.
    void SetUp() override
    {
        Log::SetStderr(false);
        root = temp.Path() / "resources";
        Resources::SetOverrideDir(root);
    }
    // The override and the stderr switch are static settings that outlive the fixture, so both are
    // put back for the tests that follow.
    void TearDown() override
    {
        Resources::SetOverrideDir({});
        Log::SetStderr(true);
    }

    TempDir temp;
    fs::path root;
};

// A 300 MB level file took 538 MB of memory to be refused.
TEST_F(ResourcesTest, ATextLargerThanAnyResourceIsNotReadAndSaysSo)
{
    // One byte over the limit is refused and exactly the limit is read, so the bound itself is
    // allowed.
    WriteFile(root / "Maps" / "big.txt", std::string(Resources::MAX_TEXT_BYTES + 1, '1'));
    WriteFile(root / "Maps" / "fits.txt", std::string(Resources::MAX_TEXT_BYTES, '1'));
    std::string whyNot;
    EXPECT_EQ(Resources::LoadText("Maps/big", &whyNot), std::nullopt);
    EXPECT_NE(whyNot.find("is larger than the 1048576 bytes a text resource may hold"), std::string::npos) << whyNot;
    EXPECT_EQ(Resources::LoadText("Maps/fits")->size(), Resources::MAX_TEXT_BYTES);
    EXPECT_EQ(Resources::LoadText("Maps/none", &whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "is missing");
}

TEST_F(ResourcesTest, FindsNamesAsGivenOrAsTextFiles)
{
    WriteFile(root / "Maps" / "12.txt", "level twelve\n");
    WriteFile(root / "Notes" / "credits", "credits");
    // With both files present the exact name wins; .txt is tried only when that finds nothing.
    WriteFile(root / "Both", "plain");
    WriteFile(root / "Both.txt", "with extension");
    struct Case {
        std::string name;
        std::string text;
    };
    for (const Case& c : {Case{"Maps/12", "level twelve\n"}, Case{"Maps/12.txt", "level twelve\n"},
             Case{"Notes/credits", "credits"}, Case{"Both", "plain"}}) {
        EXPECT_EQ(Resources::LoadText(c.name), c.text) << c.name;
    }
}

TEST_F(ResourcesTest, MissingResourceIsLoggedByName)
{
    fs::create_directories(root / "Maps");
    // "Maps" exists but is a folder, which counts as missing just like a name that is not there.
    for (const std::string_view name : {"Maps/999", "Maps"}) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        ASSERT_EQ(log.Lines().size(), 1U) << name;
        EXPECT_NE(log.Lines().front().find("\"" + std::string(name) + "\""), std::string::npos);
    }
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefused)
{
    // This file really exists, so the names that lead to it can't fail merely for want of a file.
    // The log has to say refused, not missing.
    const fs::path secret = temp.Path() / "secret.txt";
    WriteFile(secret, "outside");
    WriteFile(root / "Maps" / "1.txt", "inside");
    for (const std::string& name : {secret.string(), std::string("../secret"), std::string("Maps/../../secret"),
             std::string("Maps/../../secret.txt"), std::string("")}) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        EXPECT_EQ(log.Count("refused"), 1) << name;
    }
}

TEST_F(ResourcesTest, OverrideComesBeforeTheWorkingFolder)
{
    // The working folder belongs to the whole process, so it is kept here and restored at the end.
    // The checks between are EXPECTs, which let the test run on to that line when they fail.
    const fs::path previous = fs::current_path();
    WriteFile(root / "Maps" / "1.txt", "from override");
    WriteFile(temp.Path() / "cwd" / "resources" / "Maps" / "1.txt", "from working folder");
    fs::current_path(temp.Path() / "cwd");

    EXPECT_EQ(Resources::LoadText("Maps/1"), "from override");
    // With the override cleared, the same name is found under resources in the working folder.
    Resources::SetOverrideDir({});
    EXPECT_EQ(Resources::LoadText("Maps/1"), "from working folder");

    fs::current_path(previous);
}

} // namespace
} // namespace eng

/*
 * Feeds level texts to LevelFile::Parse, which returns either the content or an error sentence. A
 * text is a grid of nine lines with seven tab-separated codes, top row first, and on boss levels
 * three more tokens follow. The name passed in matters as well, since it decides whether those
 * tokens are read.
 */
#include "board/LevelFile.hpp"

#include "support/PlayFixture.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

// Puts seven rows of plain cells between the given top and bottom, which makes the 9 rows and 63
// tokens a board needs.
std::string Rows(std::string_view top, std::string_view bottom = "1 1 1 1 1 1 1")
{
    std::string rows = std::string(top) + "\n";
    for (int y = 7; y >= 1; --y) {
        rows += "1 1 1 1 1 1 1\n";
    }
    return PlayFixture::LevelText(rows + std::string(bottom));
}

TEST(LevelFileTest, FirstLineIsTheTopRowFromTheLeft)
{
    const auto read = LevelFile::Parse("4", Rows("1 0 0 0 0 0 2", "3 1 1 1 1 1 24"));
    ASSERT_TRUE(read.content) << read.error;
    // Indexed as codes[x][y] with y counted from the bottom, so the first line of the text lands
    // in y = 8 and the last in y = 0.
    const auto& codes = read.content->codes;
    EXPECT_EQ(codes[0][8], 1);
    EXPECT_EQ(codes[6][8], 2);
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(codes[x][8], 0) << x;
    }
    EXPECT_EQ(codes[0][0], 3);
    EXPECT_EQ(codes[6][0], 24);
    EXPECT_EQ(codes[3][4], 1);
}

TEST(LevelFileTest, OnlyLevelsDivisibleByThreeReadTheLastThreeTokens)
{
    const std::string board = PlayFixture::FullBoard();
    struct Case {
        std::string name;
        std::string text;
        bool boss;
        int power;
        int number;
    };
    // The last three tokens are power, time and number: "7 8 9 120 99 4" gives power 120 and
    // number 4. A name that is not a number, such as "classic", is no boss level.
    const Case cases[] = {
        {"3", board + "\n55\t270\t2", true, 55, 2},
        // Whatever stands between the grid and the last three tokens is ignored.
        {"6", board + "\n7\t8\t9\n120\t99\t4", true, 120, 4},
        {"4", board + "\nnot\tread\tat all", false, 0, 0},
        {"4", board + "\n", false, 0, 0},
        {"classic", board, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto read = LevelFile::Parse(c.name, c.text);
        ASSERT_TRUE(read.content) << c.name << ": " << read.error;
        EXPECT_EQ(read.content->isBoss, c.boss) << c.name;
        EXPECT_EQ(read.content->bossPower, c.power) << c.name;
        EXPECT_EQ(read.content->bossNumber, c.number) << c.name;
    }
}

TEST(LevelFileTest, TokensMayCarrySurroundingWhiteSpace)
{
    std::string text = PlayFixture::FullBoard(15);
    // Each newline becomes three characters, so the search goes on at + 3; a smaller step would
    // find the inserted newline again and never end.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) {
        text.replace(at, 1, " \r\n");
    }
    const auto read = LevelFile::Parse("2", text);
    ASSERT_TRUE(read.content) << read.error;
    // The right end of the second lowest row, a token with the inserted space and carriage return
    // right behind it.
    EXPECT_EQ(read.content->codes[6][1], 15);
}

TEST(LevelFileTest, BrokenFilesSayWhyInOneSentence)
{
    const std::string board = PlayFixture::FullBoard();
    struct Case {
        std::string name;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"4", Rows("1 1 x 1 1 1 1"), "line 1, column 5: \"x\" is not an integer"},
        {"4", Rows("1 1 1 1 10 1 1"), "line 1, column 9: 10 is not a cell code"},
        {"4", Rows("1 -2 1 1 1 1 1"), "line 1, column 3: -2 is not a cell code"},
        {"4", Rows("1 1 1 1 1 1 100"), "line 1, column 13: 100 is not a cell code"},
        // Where the eye sees the fault, not the grid position it shifted.
        {"4", "1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\t\n" + Rows("1 1 1 1 1 1 1").substr(42),
         "line 3 ends with a tab"},
        {"4", "1\t1\t1\t1\t1\t1\t1\n\n" + Rows("1 1 1 1 1 1 1").substr(14), "line 2 is empty"},
        {"4", "1\t1\t\t1\t1\t1\t1\n" + Rows("1 1 1 1 1 1 1").substr(14), "line 1 has two tabs in a row at column 4"},
        {"4", "", "the file is empty"},
        {"4", "1", "it holds 1 token, the board needs 63"},
        {"4", "1\t1\t1", "it holds 3 tokens, the board needs 63"},
        {"4", PlayFixture::FullBoard(0), "its board has no cell"},
        {"3", board, "a boss level needs boss power, time and boss number"},
        {"3", board + "\n60\t270\t1\n", "line 11, column 1: the boss number token is \"\", not an integer"},
    };
    for (const Case& c : cases) {
        const auto read = LevelFile::Parse(c.name, c.text);
        EXPECT_FALSE(read.content) << c.text;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error << " / " << c.reason;
    }
}

} // namespace

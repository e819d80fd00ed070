// The level reader on any text: it never crashes, every log line stays one
// line, and a file it accepts follows the rules of the README's "Level files":
// only cell codes, at least one cell, and the same board when written out
// the way the shipped files are and read again.
#include "board/LevelFile.hpp"
#include "fuzz/FuzzChecks.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace glimmerix;

namespace {

// The first byte picks the map name: a plain level, a boss level, classic.
constexpr std::array<const char*, 3> MAP_NAMES = {"1", "3", "classic"};

std::string WrittenOut(const LevelFile::Content& content)
{
    std::string text;
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            text += std::to_string(content.codes[x][y]);
            text += x == BOARD_RIGHT_COLUMN ? "\n" : "\t";
        }
    }
    if (content.isBoss) {
        text += std::to_string(content.bossPower) + "\t" + std::to_string(content.bossTime) + "\t"
            + std::to_string(content.bossNumber);
    } else {
        text.pop_back();
    }
    return text;
}

void CheckAccepted(const char* name, const LevelFile::Content& content)
{
    bool anyCell = false;
    for (const auto& column : content.codes) {
        for (int32_t code : column) {
            fuzz::Require(LevelFile::IsCellCode(code), "an accepted board holds cell codes only");
            anyCell = anyCell || code != LevelFile::HOLE;
        }
    }
    fuzz::Require(anyCell, "an accepted board has a cell");
    fuzz::Require(content.isBoss == (std::string(name) == "3"), "levels divisible by 3, and only they, are boss levels");
    const LevelFile::Result again = LevelFile::Parse(name, WrittenOut(content));
    fuzz::Require(again.content.has_value(), "an accepted board written out reads again");
    const LevelFile::Content& copy = *again.content;
    fuzz::Require(copy.codes == content.codes && copy.bossPower == content.bossPower
            && copy.bossTime == content.bossTime && copy.bossNumber == content.bossNumber,
        "an accepted board written out reads the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    fuzz::QuietLog();
    const fuzz::LogLinesCheck log;
    const char* name = MAP_NAMES[data[0] % MAP_NAMES.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const LevelFile::Result result = LevelFile::Parse(name, text);
    fuzz::Require(result.content.has_value() != !result.error.empty(), "a file is either read or refused with a reason");
    if (result.content) {
        CheckAccepted(name, *result.content);
    } else {
        // As the board builder reports it.
        eng::Log::Write("Level " + std::string(name) + " cannot be played: " + result.error);
    }
    return 0;
}

/*
 * Turns the text of a level into a checked Content, or into an error message that says what is
 * wrong. Cut splits the text in one pass and keeps only views of the tokens that matter; Parse
 * then converts the grid, decides from the map name whether this is a boss level, and if so reads
 * the last three tokens. Parsing stops at the first fault, and a failed Result carries no content.
 * The views point into the caller's text, so they are usable only while that text lives.
 */
#include "board/LevelFile.hpp"

#include "engine/Log.hpp"

#include <array>
#include <cctype>
#include <charconv>

namespace glimmerix {

namespace {

constexpr char TAB = '\t';
constexpr char LINE_FEED = '\n';
// Only the grid and the last three tokens are ever read, so the cut keeps
// the first 63 and a short ring of the latest ones.
constexpr size_t TAIL_TOKENS = LevelFile::BOSS_TOKENS;

struct Tokens {
    std::array<std::string_view, LevelFile::GRID_TOKENS> grid{};
    std::array<std::string_view, TAIL_TOKENS> tail{};
    size_t count = 0;

    void Add(std::string_view token)
    {
        if (count < grid.size()) {
            grid[count] = token;
        }
        // The ring overwrites its oldest entry. With 66 tokens, numbers 63, 64 and 65 sit in slots
        // 0, 1 and 2, and FromEnd(3) reads slot 63 % 3 = 0. FromEnd needs count to be at least
        // back, or the subtraction wraps around.
        tail[count % TAIL_TOKENS] = token;
        ++count;
    }
    // Token count - 3, count - 2 or count - 1, for back = 3, 2, 1.
    std::string_view FromEnd(size_t back) const { return tail[(count - back) % TAIL_TOKENS]; }
};

Tokens Cut(std::string_view text)
{
    Tokens tokens;
    size_t start = 0;
    // Each separator closes a token, even an empty one, and the rest of the text forms the last.
    // So "1", tab, "2", line feed gives three tokens, the third empty, and an empty text gives one
    // empty token.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == TAB || text[i] == LINE_FEED) {
            tokens.Add(text.substr(start, i - start));
            start = i + 1;
        }
    }
    tokens.Add(text.substr(start));
    return tokens;
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Where(int token)
{
    const int x = token % BOARD_COLUMNS;
    const int y = BOARD_TOP_ROW - token / BOARD_COLUMNS;
    return "token " + std::to_string(token) + " (column " + std::to_string(x) + ", row " + std::to_string(y) + ")";
}

} // namespace

std::optional<int32_t> LevelFile::ParseInteger(std::string_view token)
{
    while (!token.empty() && IsSpace(token.front())) {
        token.remove_prefix(1);
    }
    while (!token.empty() && IsSpace(token.back())) {
        token.remove_suffix(1);
    }
    // std::from_chars accepts neither leading white space nor a plus sign, so both are removed
    // beforehand.
    if (!token.empty() && token.front() == '+') {
        token.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must be used up: "12" passes, "12a" fails because end stops at the letter,
    // and a number too large for 32 bits fails through error.
    if (token.empty() || error != std::errc() || end != token.data() + token.size()) {
        return std::nullopt;
    }
    return value;
}

bool LevelFile::IsCellCode(int32_t code)
{
    return code >= HOLE && code <= LARGEST_CODE && code != NOT_A_CODE;
}

LevelFile::Result LevelFile::Parse(std::string_view mapName, std::string_view text)
{
    const Tokens tokens = Cut(text);
    if (tokens.count < static_cast<size_t>(GRID_TOKENS)) {
        return {std::nullopt, "it holds " + std::to_string(tokens.count) + " tokens, the board needs "
                                  + std::to_string(GRID_TOKENS)};
    }
    Content content;
    bool anyCell = false;
    for (int t = 0; t < GRID_TOKENS; ++t) {
        const std::string_view token = tokens.grid[static_cast<size_t>(t)];
        const std::optional<int32_t> code = ParseInteger(token);
        if (!code) {
            return {std::nullopt, Where(t) + " is " + eng::Log::Quote(token) + ", not an integer"};
        }
        if (!IsCellCode(*code)) {
            return {std::nullopt, Where(t) + " is " + std::to_string(*code) + ", not a cell code"};
        }
        // The file lists the top row first while y grows upwards, so token 0 goes to column 0 of
        // BOARD_TOP_ROW and token BOARD_COLUMNS starts the row below.
        content.codes[t % BOARD_COLUMNS][BOARD_TOP_ROW - t / BOARD_COLUMNS] = *code;
        anyCell = anyCell || *code != HOLE;
    }
    if (!anyCell) {
        return {std::nullopt, "its board has no cell"};
    }
    content.levelNumber = ParseInteger(mapName);
    // Level 6 is a boss level and 7 is not; 0 also divides evenly and counts as one. A name that
    // is not a number has no level number and is never a boss level.
    content.isBoss = content.levelNumber && *content.levelNumber % BOSS_LEVEL_EVERY == 0;
    if (!content.isBoss) {
        return {content, {}};
    }
    // At least 66 tokens are required, so that the last three cannot overlap the cell codes.
    // Tokens between the grid and those three are ignored.
    if (tokens.count < static_cast<size_t>(GRID_TOKENS + BOSS_TOKENS)) {
        return {std::nullopt, "a boss level needs boss power, time and boss number after the cell codes"};
    }
    const char* names[BOSS_TOKENS] = {"boss power", "time", "boss number"};
    int32_t* fields[BOSS_TOKENS] = {&content.bossPower, &content.bossTime, &content.bossNumber};
    for (size_t i = 0; i < TAIL_TOKENS; ++i) {
        // i = 0 reads the third token from the end, i = 2 the last. A final line break adds an
        // empty token and shifts all three: with 67 tokens they are 64, 65 and 66, and the empty
        // one is refused.
        const std::string_view token = tokens.FromEnd(TAIL_TOKENS - i);
        const std::optional<int32_t> value = ParseInteger(token);
        if (!value) {
            return {std::nullopt, std::string("the ") + names[i] + " token is " + eng::Log::Quote(token)
                                      + ", not an integer (a boss level file must not end with a line break)"};
        }
        *fields[i] = *value;
    }
    return {content, {}};
}

} // namespace glimmerix

/*
 * Turns the text of one level into cell codes and, for boss levels, three extra numbers, or into a
 * message saying why it cannot be played. The whole text is cut into tokens first, each with its
 * place, so that an error can point at a line and column. Parse then checks the grid in file
 * order, and the map name decides whether the tail is read as well. The first problem ends the
 * parse, so a result holds either content or an error text.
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

// Where a token stands in the file, as an editor shows it: lines and
// columns from 1; and what ended it (a tab, a line feed, or the end).
struct Place {
    size_t line = 1;
    size_t column = 1;
    char end = '\0';
};

struct Token {
    std::string_view text;
    Place place;
};

// The count keeps rising past what the arrays can hold, so Parse can still tell how many tokens
// the text had. The tokens are views into that text, which must outlive them.
struct Tokens {
    std::array<Token, LevelFile::GRID_TOKENS> grid{};
    std::array<Token, TAIL_TOKENS> tail{};
    size_t count = 0;

    void Add(Token token)
    {
        if (count < grid.size()) {
            grid[count] = token;
        }
        // With 66 tokens the last three have indices 63, 64 and 65 and land in slots 0, 1 and 2;
        // FromEnd(3) then reads slot (66 - 3) % 3 = 0.
        tail[count % TAIL_TOKENS] = token;
        ++count;
    }
    // Token count - 3, count - 2 or count - 1, for back = 3, 2, 1.
    const Token& FromEnd(size_t back) const { return tail[(count - back) % TAIL_TOKENS]; }
};

Tokens Cut(std::string_view text)
{
    Tokens tokens;
    size_t start = 0;
    Place place;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == TAB || text[i] == LINE_FEED) {
            place.end = text[i];
            tokens.Add({text.substr(start, i - start), place});
            // Steps over the token and its separator: after "12" and a tab from column 1, the next
            // token starts at column 4.
            place.column += i + 1 - start;
            start = i + 1;
            if (text[i] == LINE_FEED) {
                place = {place.line + 1, 1, '\0'};
            }
        }
    }
    place.end = '\0';
    // What follows the last separator is a token even when empty, so a final line feed adds one
    // and shifts the tail.
    tokens.Add({text.substr(start), place});
    return tokens;
}

bool IsSpace(char c)
{
    // std::isspace is undefined for negative values, which a plain char above 127 can have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Line(const Place& place)
{
    return "line " + std::to_string(place.line);
}

// An empty token is a separator out of place; says which, as the eye sees it.
std::string EmptyToken(const Place& place)
{
    const bool lineEnds = place.end != TAB;
    if (place.column == 1) {
        return Line(place) + (lineEnds ? " is empty" : " starts with a tab");
    }
    return Line(place)
           + (lineEnds ? " ends with a tab" : " has two tabs in a row at column " + std::to_string(place.column - 1));
}

std::string Where(const Place& place)
{
    return Line(place) + ", column " + std::to_string(place.column);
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
    // std::from_chars accepts a minus sign but neither a plus sign nor leading white space, so
    // both go first.
    if (!token.empty() && token.front() == '+') {
        token.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Text left over, as in "12a", and values beyond 32 bits are refused rather than cut short.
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
    if (text.empty()) {
        return {std::nullopt, "the file is empty"};
    }
    const Tokens tokens = Cut(text);
    if (tokens.count < static_cast<size_t>(GRID_TOKENS)) {
        return {std::nullopt, "it holds " + std::to_string(tokens.count) + (tokens.count == 1 ? " token" : " tokens")
                                  + ", the board needs " + std::to_string(GRID_TOKENS)};
    }
    Content content;
    bool anyCell = false;
    for (int t = 0; t < GRID_TOKENS; ++t) {
        const Token& token = tokens.grid[static_cast<size_t>(t)];
        const std::optional<int32_t> code = ParseInteger(token.text);
        if (!code) {
            return {std::nullopt, token.text.empty()
                                      ? EmptyToken(token.place)
                                      : Where(token.place) + ": " + eng::Log::Quote(token.text) + " is not an integer"};
        }
        if (!IsCellCode(*code)) {
            return {std::nullopt, Where(token.place) + ": " + std::to_string(*code) + " is not a cell code"};
        }
        // Tokens run from left to right and from the top down, while rows count up from the
        // bottom: token 0 goes to column 0 of the top row, token BOARD_COLUMNS right below it.
        content.codes[t % BOARD_COLUMNS][BOARD_TOP_ROW - t / BOARD_COLUMNS] = *code;
        anyCell = anyCell || *code != HOLE;
    }
    if (!anyCell) {
        return {std::nullopt, "its board has no cell"};
    }
    content.levelNumber = ParseInteger(mapName);
    content.isBoss = content.levelNumber && *content.levelNumber % BOSS_LEVEL_EVERY == 0;
    if (!content.isBoss) {
        return {content, {}};
    }
    // Without this check the ring would still hold grid codes, and they would be read as boss
    // values.
    if (tokens.count < static_cast<size_t>(GRID_TOKENS + BOSS_TOKENS)) {
        return {std::nullopt, "a boss level needs boss power, time and boss number after the cell codes"};
    }
    const char* names[BOSS_TOKENS] = {"boss power", "time", "boss number"};
    int32_t* fields[BOSS_TOKENS] = {&content.bossPower, &content.bossTime, &content.bossNumber};
    for (size_t i = 0; i < TAIL_TOKENS; ++i) {
        const Token& token = tokens.FromEnd(TAIL_TOKENS - i);
        const std::optional<int32_t> value = ParseInteger(token.text);
        if (!value) {
            return {std::nullopt, Where(token.place) + ": the " + names[i] + " token is " + eng::Log::Quote(token.text)
                                      + ", not an integer (a boss level file must not end with a line break)"};
        }
        *fields[i] = *value;
    }
    return {content, {}};
}

} // namespace glimmerix

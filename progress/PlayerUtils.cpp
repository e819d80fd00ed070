/*
 * Turns the progress list into one comma-separated text value in the settings store and back. Load
 * splits the text into pieces and starts each level from its first-use record, then overwrites
 * that record only if its four pieces all parse. When some do not, a second pass reopens levels
 * that earlier stars prove were reached, and the raw text is copied to a separate key. The pieces
 * carry no level number, so a record's position alone decides which level it belongs to.
 */
#include "progress/PlayerUtils.hpp"

#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/StoredKeys.hpp"

#include <array>
#include <charconv>

namespace glimmerix {

namespace {

// A group begins one level after the previous group's lastLevel, which is itself included. The
// table must stay in ascending order because the lookup takes the first match.
struct BackgroundGroup {
    int lastLevel;
    int background;
};

// Background of each run of levels, as the first-use progress has it.
constexpr std::array<BackgroundGroup, 12> BACKGROUND_GROUPS{{
    {24, 0},
    {46, 3},
    {48, 1},
    {85, 2},
    {101, 0},
    {121, 1},
    {140, 2},
    {181, 3},
    {223, 2},
    {241, 1},
    {279, 0},
    {720, 2},
}};

// The stored booleans are plain ASCII; the locale's tolower is not needed
// and costs a call per letter on the map's every visit.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool ParseBool(std::string_view text, bool& out)
{
    if (EqualsIgnoringCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

// The whole piece has to be a number that fits 32 bits: "12x", " 12", "+12" and an empty piece are
// all refused, and out then keeps its old value.
bool ParseInt(std::string_view text, int32_t& out)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    out = value;
    return true;
}

std::vector<std::string> SplitOnCommas(const std::string& text)
{
    std::vector<std::string> pieces;
    // The extra piece is the empty one after the final comma: 720 records of 4 fields give 2881
    // pieces. Empty text still gives one empty piece.
    pieces.reserve(PlayerUtils::LEVEL_COUNT * PlayerUtils::FIELDS_PER_RECORD + 1);
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

// Level 47 passes over the groups ending at 24 and 46 and stops at the one ending at 48, so its
// background is 1. A level beyond 720 takes the last group's.
int PlayerUtils::DefaultBackground(int level)
{
    for (const BackgroundGroup& group : BACKGROUND_GROUPS) {
        if (level <= group.lastLevel) {
            return group.background;
        }
    }
    return BACKGROUND_GROUPS.back().background;
}

Player PlayerUtils::DefaultRecord(int level)
{
    Player record;
    record.Level = level;
    record.Name = std::to_string(level);
    record.Locked = level != 1;
    record.Background = DefaultBackground(level);
    return record;
}

void PlayerUtils::Save(const std::vector<std::shared_ptr<Player>>& Maps)
{
    data.clear();
    for (const auto& record : Maps) {
        data += record->ToSaveString();
    }
    eng::SettingsStore::Current().SetString(KEY_DATA, data);
}

// Expects at least one record, since the first is opened unconditionally. It only ever unlocks: if
// level 4 has 2 stars and level 5 was unreadable, level 5 opens instead of keeping its locked
// default.
void PlayerUtils::KeepEarnedLevelsOpen(std::vector<std::shared_ptr<Player>>& list)
{
    // A level with stars was won, and winning opens the next one.
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i - 1]->Stars > 0) {
            list[i]->Locked = false;
        }
    }
    list.front()->Locked = false;
}

bool PlayerUtils::FillRecord(Player& record, size_t first) const
{
    if (first + FIELDS_PER_RECORD > dataSplit.size()) {
        return false;
    }
    // Parsing goes into locals first, so a record with one bad field keeps its first-use values
    // whole rather than mixing stored and default ones.
    bool locked = false;
    int32_t stars = 0;
    int32_t best = 0;
    int32_t background = 0;
    const bool ok = ParseBool(dataSplit[first], locked) && ParseInt(dataSplit[first + 1], stars) &&
                    ParseInt(dataSplit[first + 2], best) && ParseInt(dataSplit[first + 3], background);
    if (ok) {
        record.Locked = locked;
        record.Stars = stars;
        record.HightScore = best;
        record.Background = background;
    }
    return ok;
}

std::vector<std::shared_ptr<Player>> PlayerUtils::Load()
{
    eng::SettingsStore& store = eng::SettingsStore::Current();
    // A value of another type or an empty one is unreadable progress like
    // any other, not an absent one.
    const bool stored = store.HasKey(KEY_DATA);
    data = store.GetAsText(KEY_DATA);
    dataSplit = SplitOnCommas(data);
    std::vector<std::shared_ptr<Player>> list;
    list.reserve(LEVEL_COUNT);
    int unreadable = 0;
    for (int k = 0; k < LEVEL_COUNT; ++k) {
        p = std::make_shared<Player>(DefaultRecord(k + 1));
        // Level k + 1 starts at piece 4k, so level 3 reads pieces 8 to 11. A dropped field shifts
        // the records after it as well.
        if (!FillRecord(*p, static_cast<size_t>(k) * FIELDS_PER_RECORD)) {
            ++unreadable;
        }
        list.push_back(p);
    }
    if (unreadable > 0) {
        KeepEarnedLevelsOpen(list);
    }
    if (unreadable > 0 && stored) {
        // The next win rewrites "DATA"; keep what was there so it can be recovered by hand.
        store.SetString(StoredKeys::DATA_UNREADABLE, data);
        eng::Log::Warn("Stored progress has " + std::to_string(unreadable) + " unreadable level records"
                       + (data.empty() ? " (it is empty)" : "") + "; they start fresh and the old text is kept under \""
                       + std::string(StoredKeys::DATA_UNREADABLE) + "\"");
    }
    return list;
}

} // namespace glimmerix

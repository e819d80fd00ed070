/*
 * Opens a level with a card the first time a player meets what it brings. ShowFor looks the level
 * up in the table and checks the settings store, Fill turns the entry's picture text into codes
 * centred on the grid, and Draw splits each code into a cell and an overlay. The seen mark is
 * stored on closing, so a card that was shown but not closed comes up again.
 */
#include "rules/IntroCard.hpp"

#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Introductions.hpp"
#include "shell/Shown.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace glimmerix {

namespace {

constexpr int CODE_TENS = 10;

std::string SeenKey(const Introduction& intro)
{
    // The key follows the entry's name, not its level, so an entry moved to another level stays
    // seen.
    return std::string(StoredKeys::INTRO_SEEN_PREFIX) + std::string(intro.name);
}

} // namespace

bool IntroCard::ShowFor(int level)
{
    const Introduction* intro = Introductions::At(level);
    if (!intro || eng::SettingsStore::Current().GetInt(SeenKey(*intro), 0) != 0) {
        return false;
    }
    Fill(*intro);
    shown = intro;
    SetShown(&Object(), true);
    return true;
}

void IntroCard::Close()
{
    // With no card up there is nothing to remember, and the object is just hidden.
    if (shown) {
        eng::SettingsStore::Current().SetInt(SeenKey(*shown), 1);
        shown = nullptr;
    }
    SetShown(&Object(), false);
}

void IntroCard::Fill(const Introduction& intro)
{
    if (title) {
        title->text = std::string(eng::Tr(intro.title));
    }
    if (line) {
        line->text = std::string(eng::Tr(intro.line));
    }
    // The picture's rows, centred on the grid.
    std::vector<std::string_view> rows;
    for (std::string_view rest = intro.picture; !rest.empty();) {
        const size_t end = rest.find(Introductions::PICTURE_ROW_END);
        rows.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    size_t width = 0;
    for (std::string_view row : rows) {
        width = std::max(width, row.size());
    }
    const auto columns = static_cast<size_t>(Introductions::PICTURE_COLUMNS);
    // A three-wide picture on seven columns starts at column (7 - 3) / 2 = 2. The min keeps the
    // unsigned subtraction from wrapping when a row is too wide.
    const size_t left = (columns - std::min(width, columns)) / 2;
    const auto gridRows = static_cast<size_t>(Introductions::PICTURE_ROWS);
    const size_t top = (gridRows - std::min(rows.size(), gridRows)) / 2;
    // Cells outside the picture are drawn with code 0, which hides them, so nothing of an earlier
    // card stays.
    for (size_t place = 0; place < cells.size(); ++place) {
        const size_t row = place / columns;
        const size_t column = place % columns;
        const bool inside =
            row >= top && row - top < rows.size() && column >= left && column - left < rows[row - top].size();
        Draw(place, inside ? Introductions::CodeOf(rows[row - top][column - left]) : 0);
    }
}

void IntroCard::Draw(size_t place, int code)
{
    // Code 25 gives type 2 and effect 5; a code below ten, such as 3, is a bare type with no
    // effect.
    const int type = code >= CODE_TENS ? code / CODE_TENS : code;
    const int effect = code >= CODE_TENS ? code % CODE_TENS : 0;
    const auto picture = [&](int index) {
        return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[static_cast<size_t>(index)]
                                                                          : std::string();
    };
    if (eng::Image* cell = cells[place]) {
        cell->sprite = picture(type - 1);
        SetShown(&cell->Object(), type > 0);
    }
    if (eng::Image* overlay = place < overlays.size() ? overlays[place] : nullptr) {
        overlay->sprite = picture(effect);
        SetShown(&overlay->Object(), effect > 0);
    }
}

} // namespace glimmerix

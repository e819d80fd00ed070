#pragma once

#include "progress/Player.hpp"
#include "progress/StoredKeys.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerix {

// Reads and writes the progress of every level as one text value. Each save
// or load uses a fresh PlayerUtils.
class PlayerUtils {
public:
    static constexpr std::string_view KEY_DATA = StoredKeys::DATA;
    static constexpr int LEVEL_COUNT = 720;
    static constexpr int FIELDS_PER_RECORD = 4;

    std::string data;
    std::vector<std::string> dataSplit;
    std::shared_ptr<Player> p;

    // Writes the whole list under "DATA" in one write.
    void Save(const std::vector<std::shared_ptr<Player>>& Maps);
    // Always 720 records. A value that is short or has records that do not
    // read is recovered record by record: unreadable records take their
    // first-use values, level 1 and every level after one with stars stay
    // open, and the original text is kept aside untouched.
    std::vector<std::shared_ptr<Player>> Load();

    // The first-use record of a level: level 1 open, the rest locked, with
    // the background of its level group.
    static Player DefaultRecord(int level);
    static int DefaultBackground(int level);

private:
    bool FillRecord(Player& record, size_t firstField) const;
    static void KeepEarnedLevelsOpen(std::vector<std::shared_ptr<Player>>& list);
};

} // namespace glimmerix

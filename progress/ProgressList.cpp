/*
 * Builds the starting progress text from the default records and stores it when the first-use flag
 * is unset, or when the flag is set but the progress key is gone.
 */
#include "progress/ProgressList.hpp"

#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/PlayerUtils.hpp"

namespace glimmerix {

std::string ProgressList::DefaultProgress()
{
    std::string text;
    for (int level = 1; level <= PlayerUtils::LEVEL_COUNT; ++level) {
        text += PlayerUtils::DefaultRecord(level).ToSaveString();
    }
    return text;
}

void ProgressList::SeedFirstUse()
{
    eng::SettingsStore& store = eng::SettingsStore::Current();
    const bool firstUse = store.GetInt(KEY_FRISTTIME, 0) == 0;
    const bool dataLost = !firstUse && !store.HasKey(PlayerUtils::KEY_DATA);
    if (!firstUse && !dataLost) {
        return;
    }
    if (dataLost) {
        eng::Log::Warn("Stored progress is missing; starting from the first level");
    }
    store.SetString(PlayerUtils::KEY_DATA, DefaultProgress());
    // The flag follows the data, so a set flag means progress has been written at least once.
    store.SetInt(KEY_FRISTTIME, 1);
}

} // namespace glimmerix

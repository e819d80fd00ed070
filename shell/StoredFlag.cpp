/*
 * Reads and toggles integer flags in the current settings store.
 */
#include "shell/StoredFlag.hpp"

#include "engine/SettingsStore.hpp"

namespace glimmerix::StoredFlag {

bool IsSet(std::string_view key)
{
    return eng::SettingsStore::Current().GetInt(key, CLEAR) == SET;
}

int Flip(std::string_view key)
{
    // A stray 7 reads as not set, so it flips to 1, not 0.
    const int value = IsSet(key) ? CLEAR : SET;
    eng::SettingsStore::Current().SetInt(key, value);
    return value;
}

} // namespace glimmerix::StoredFlag

/*
 * Passes the stored language code to a single replaceable callback, so whoever sets the applier
 * must do so before Apply can have an effect.
 */
#include "shell/LanguageChoice.hpp"

#include "engine/SettingsStore.hpp"
#include "progress/StoredKeys.hpp"

#include <string>
#include <utility>

namespace glimmerix::LanguageChoice {

namespace {

Applier& Current()
{
    static Applier applier;
    return applier;
}

} // namespace

void SetApplier(Applier applier)
{
    Current() = std::move(applier);
}

void Apply()
{
    // Calling an empty std::function would throw, hence the test.
    if (const Applier& applier = Current()) {
        applier(eng::SettingsStore::Current().GetString(StoredKeys::LANGUAGE));
    }
}

} // namespace glimmerix::LanguageChoice

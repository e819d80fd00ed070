/*
 * Shows the notice on the first start that finds the store read-only; any later start hides it
 * until Reset.
 */
#include "shell/StoreNotice.hpp"

#include "engine/SettingsStore.hpp"
#include "shell/Shown.hpp"

namespace glimmerix {

void StoreNotice::Start()
{
    const bool tell = !told && eng::SettingsStore::Current().IsReadOnly();
    SetShown(Notice, tell);
    told = told || tell;
}

} // namespace glimmerix

#pragma once

#include <functional>
#include <string_view>

// The player's language choice, stored under "Language": "" follows the
// system's language, otherwise a code ("de"). The message catalogue is not
// the shell's business: whoever owns it (the app) sets the applier, and the
// settings panel calls Apply the moment the choice changes.
namespace glimmerix::LanguageChoice {

using Applier = std::function<void(std::string_view code)>;

// An empty applier leaves the choice stored and unapplied.
void SetApplier(Applier applier);
// Tells the applier the stored choice.
void Apply();

} // namespace glimmerix::LanguageChoice

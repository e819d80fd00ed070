/*
 * Keeps the player's settings in one constant table and turns a row's stored integer or text into
 * a switch, a percentage or a choice. The writers store the new value first and then call the
 * row's apply function, which takes no argument and so has to fetch the value itself. Nothing is
 * cached here: a read goes back to the settings store, so a change made elsewhere under the same
 * key shows at the next read. Out-of-range percentages and unknown choices are made valid as they
 * are read, without rewriting what is stored.
 */
#include "shell/PlayerSettings.hpp"

#include "engine/Messages.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/AudioMix.hpp"
#include "shell/Language.hpp"
#include "shell/LanguageChoice.hpp"
#include "shell/StoredFlag.hpp"

#include <algorithm>
#include <array>

namespace glimmerix::PlayerSettings {

namespace {

// A glide under reduced motion: long enough to see where a thing went.
constexpr float SHORT_GLIDE_SECONDS = 0.2f;

// "" follows the system's language, then every language of the catalogue.
constexpr std::array<Option, Language::CHOICES.size() + 1> LANGUAGES = [] {
    // Slot 0 is filled here and language i of the catalogue goes to slot i + 1, which is why the
    // array is one longer than CHOICES.
    std::array<Option, Language::CHOICES.size() + 1> options{Option{"", eng::Marked("System")}};
    for (size_t i = 0; i < Language::CHOICES.size(); ++i) {
        options[i + 1] = {Language::CHOICES[i].code, Language::CHOICES[i].name};
    }
    return options;
}();

// The panel's rows, top to bottom.
constexpr std::array TABLE{
    Setting{.key = StoredKeys::MUSIC,
            .kind = Kind::Switch,
            .label = eng::Marked("Music"),
            .setMeansOn = false,
            .apply = AudioMix::ApplyMusic},
    Setting{
        .key = StoredKeys::MUSIC_VOLUME, .kind = Kind::Percent, .label = eng::Marked("Music volume"), .apply = AudioMix::ApplyMusic},
    Setting{.key = StoredKeys::SOUND,
            .kind = Kind::Switch,
            .label = eng::Marked("Sound"),
            .setMeansOn = false,
            .apply = AudioMix::ApplySound},
    Setting{
        .key = StoredKeys::SOUND_VOLUME, .kind = Kind::Percent, .label = eng::Marked("Sound volume"), .apply = AudioMix::ApplySound},
    Setting{.key = StoredKeys::REDUCED_MOTION, .kind = Kind::Switch, .label = eng::Marked("Reduced motion")},
    Setting{.key = StoredKeys::LANGUAGE,
            .kind = Kind::Choice,
            .label = eng::Marked("Language"),
            .choices = LANGUAGES,
            .apply = LanguageChoice::Apply},
};

eng::SettingsStore& Store()
{
    return eng::SettingsStore::Current();
}

// Must run after the store has the new value. A row without a function, such as reduced motion,
// takes effect when its reader next asks.
void Applied(const Setting& setting)
{
    if (setting.apply) {
        setting.apply();
    }
}

// Where a key's row is; the table's size for a key it lacks.
constexpr size_t RowOf(std::string_view key)
{
    for (size_t i = 0; i < TABLE.size(); ++i) {
        if (TABLE[i].key == key) {
            return i;
        }
    }
    return TABLE.size();
}

// The rows the shorthands read.
constexpr size_t REDUCED_MOTION_ROW = RowOf(StoredKeys::REDUCED_MOTION);
constexpr size_t MUSIC_VOLUME_ROW = RowOf(StoredKeys::MUSIC_VOLUME);
constexpr size_t SOUND_VOLUME_ROW = RowOf(StoredKeys::SOUND_VOLUME);
// RowOf gives the table's size for a missing key, so removing one of these rows stops the build
// instead of letting a shorthand index past the end.
static_assert(REDUCED_MOTION_ROW < TABLE.size() && MUSIC_VOLUME_ROW < TABLE.size() && SOUND_VOLUME_ROW < TABLE.size());

// Where the stored value stands among the options; -1 for a value not among them.
long ChoiceIndex(const Setting& setting)
{
    // An absent key reads as the first option's value and so gives 0; -1 is left for a stored
    // value that matches no option, or for a row without options.
    const std::string value = Choice(setting);
    const auto at = std::find_if(setting.choices.begin(), setting.choices.end(),
                                 [&value](const Option& option) { return option.value == value; });
    return at == setting.choices.end() ? -1 : at - setting.choices.begin();
}

} // namespace

std::span<const Setting> Table()
{
    return TABLE;
}

const Setting* Find(std::string_view key)
{
    const auto at = std::find_if(TABLE.begin(), TABLE.end(), [key](const Setting& s) { return s.key == key; });
    // The pointer leads into the constant table, so it stays valid for the whole run and can be
    // kept by a panel's row.
    return at == TABLE.end() ? nullptr : &*at;
}

bool IsOn(const Setting& setting)
{
    // The music row has setMeansOn false: a stored 1 compares true with false and reads as off,
    // while an absent key compares false with false and reads as on.
    return StoredFlag::IsSet(setting.key) == setting.setMeansOn;
}

void SetOn(const Setting& setting, bool on)
{
    // The inverse of IsOn: switching music off compares false with false, so SET is stored, and
    // IsOn then reads it back as off.
    Store().SetInt(setting.key, on == setting.setMeansOn ? StoredFlag::SET : StoredFlag::CLEAR);
    Applied(setting);
}

int Percent(const Setting& setting)
{
    // Clamped on reading as well as on writing, since the store may hold a number that did not
    // come through SetPercent: 130 reads as 100 and -5 as 0.
    return std::clamp(Store().GetInt(setting.key, setting.defaultPercent), 0, PERCENT_MAX);
}

void SetPercent(const Setting& setting, int percent)
{
    Store().SetInt(setting.key, std::clamp(percent, 0, PERCENT_MAX));
    Applied(setting);
}

std::string Choice(const Setting& setting)
{
    // front() needs at least one option, so a row without any falls back to an empty text.
    const std::string_view first = setting.choices.empty() ? std::string_view{} : setting.choices.front().value;
    return Store().GetString(setting.key, first);
}

void NextChoice(const Setting& setting)
{
    if (setting.choices.empty()) {
        return;
    }
    // A value this build does not know counts as the first, so the next is the second.
    const size_t at = static_cast<size_t>(std::max(ChoiceIndex(setting), 0L));
    // The remainder wraps the cycle: with three options, index 2 gives (2 + 1) % 3 = 0, the first
    // again.
    Store().SetString(setting.key, setting.choices[(at + 1) % setting.choices.size()].value);
    Applied(setting);
}

std::string Shown(const Setting& setting)
{
    switch (setting.kind) {
    case Kind::Switch: return std::string(eng::Tr(IsOn(setting) ? ON : OFF));
    case Kind::Percent: return std::to_string(Percent(setting)) + " %";
    case Kind::Choice: break;
    }
    if (setting.choices.empty()) {
        return {};
    }
    const long at = ChoiceIndex(setting);
    // An unknown value (-1) is shown as the first option, the same one NextChoice counts from, so
    // the next press moves on from what the player sees.
    return std::string(eng::Tr(setting.choices[static_cast<size_t>(std::max(at, 0L))].shown));
}

bool ReducedMotion()
{
    return IsOn(TABLE[REDUCED_MOTION_ROW]);
}

float GlideTime(float seconds)
{
    // Reduced motion only ever shortens: 0.5 becomes 0.2, but a glide of 0.1 keeps its 0.1.
    return ReducedMotion() ? std::min(seconds, SHORT_GLIDE_SECONDS) : seconds;
}

int MusicPercent()
{
    return Percent(TABLE[MUSIC_VOLUME_ROW]);
}

int SoundPercent()
{
    return Percent(TABLE[SOUND_VOLUME_ROW]);
}

} // namespace glimmerix::PlayerSettings

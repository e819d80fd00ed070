#pragma once

#include "engine/Messages.hpp"

#include <span>
#include <string>
#include <string_view>

// The settings a player can change, declared once: the settings panel shows
// one row for each entry of Table(), in its order, and every reader goes
// through the typed accessors below. A new setting is one row here (its key
// beside the others in progress/StoredKeys.hpp) and, when it must act the
// moment it changes, the function its row names.
namespace glimmerix::PlayerSettings {

enum class Kind {
    // An integer flag shown as "On" or "Off".
    Switch,
    // An integer from 0 to 100 shown as a slider.
    Percent,
    // A text value among `choices`, shown by name and changed by cycling.
    Choice,
};

struct Option {
    std::string_view value;
    std::string_view shown;
};

inline constexpr int PERCENT_MAX = 100;

struct Setting {
    std::string_view key;
    Kind kind;
    // The words of its row in the settings panel.
    std::string_view label;
    // Switch: whether a stored 1 means "On"; the music and sound switches
    // store 1 for silence, so theirs are the other way round.
    bool setMeansOn = true;
    // Percent: the value while the key is absent.
    int defaultPercent = PERCENT_MAX;
    // Choice: the options in the order the row cycles them; the first is the default.
    std::span<const Option> choices = {};
    // Applies a change at once (the music's volume); none for a setting read where it is used.
    void (*apply)() = nullptr;
};

inline constexpr std::string_view ON = eng::Marked("On");
inline constexpr std::string_view OFF = eng::Marked("Off");

std::span<const Setting> Table();
// The entry of a key; null for a key that is not a player's setting.
const Setting* Find(std::string_view key);

bool IsOn(const Setting& setting);
void SetOn(const Setting& setting, bool on);
// Stored values outside 0-100 read as the nearest end.
int Percent(const Setting& setting);
void SetPercent(const Setting& setting, int percent);
// The stored value; the first option's when it is absent.
std::string Choice(const Setting& setting);
// Stores the option after the current one (after the last, the first).
void NextChoice(const Setting& setting);
// What the setting's row shows for its value: "On", "80 %", "Deutsch".
std::string Shown(const Setting& setting);

// Shorthands for the readers.
bool ReducedMotion();
// How long a glide of `seconds` takes: short with reduced motion. Only for
// motion nothing waits on; the rules' own timings never change.
float GlideTime(float seconds);
int MusicPercent();
int SoundPercent();

} // namespace glimmerix::PlayerSettings

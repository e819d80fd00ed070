/*
 * Chooses a language code from the player's choice and the system's settings, then puts the
 * matching catalogue into use. Apply picks the code, stops if it is already in use, and otherwise
 * logs the reason and installs it. Two function-local statics hold the state: the system's
 * settings, and the code in use, which changes only once its texts are installed.
 */
#include "shell/Language.hpp"

#include "engine/Log.hpp"
#include "engine/Messages.hpp"
#include "engine/Resources.hpp"

#include <optional>
#include <utility>

namespace glimmerix {

namespace {

std::optional<eng::LocaleSettings>& System()
{
    static std::optional<eng::LocaleSettings> system;
    return system;
}

// Empty until the first language is applied, so the start always says which.
std::string& InUse()
{
    static std::string code;
    return code;
}

// Copies the codes out of CHOICES at compile time, in the same order, so a language added there is
// offered to the picker without a second list to maintain.
constexpr std::array<std::string_view, Language::CHOICES.size()> Codes()
{
    std::array<std::string_view, Language::CHOICES.size()> codes{};
    for (size_t i = 0; i < codes.size(); ++i) {
        codes[i] = Language::CHOICES[i].code;
    }
    return codes;
}

constexpr std::array<std::string_view, Language::CHOICES.size()> CODES = Codes();

const eng::LocaleSettings& SystemSettings()
{
    // Reads the environment only if nobody has called SetSystem by the first use, and keeps the
    // result from then on.
    if (!System()) {
        System() = eng::LocaleSettings::FromEnvironment();
    }
    return *System();
}

} // namespace

void Language::SetSystem(eng::LocaleSettings system)
{
    // Does not switch the language by itself; the new settings count from the next Apply.
    System() = std::move(system);
}

std::string Language::Pick(std::string_view chosen)
{
    const std::string code = eng::PickLanguage(CODES, chosen, SystemSettings());
    // No match among the codes falls back to the source language, so Pick never returns an empty
    // code.
    return code.empty() ? std::string(SOURCE) : code;
}

void Language::Apply(std::string_view chosen)
{
    const std::string code = Pick(chosen);
    if (code == InUse()) {
        return;
    }
    // The choice is named as the reason only when it is the code picked. An empty choice, or one
    // that led to another code, logs the system's settings instead.
    eng::Log::Write("Language: " + code + " ("
                    + (!chosen.empty() && code == chosen ? "chosen in the settings" : SystemSettings().Describe())
                    + ")");
    Install(code);
}

void Language::Install(const std::string& code)
{
    if (code != SOURCE) {
        Load(code);
        return;
    }
    // The source texts need no file: an empty catalogue takes the place of the previous one.
    eng::Messages::Use({});
    InUse() = code;
}

bool Language::Load(std::string_view code)
{
    const std::string name = std::string(FOLDER) + std::string(code) + ".po";
    std::string whyNot;
    const std::optional<std::string> text = eng::Resources::LoadText(name, &whyNot);
    if (!text) {
        eng::Log::Write("Language: " + name + " " + whyNot + "; the texts stay in English");
        return false;
    }
    std::optional<eng::Messages> catalogue = eng::Messages::Parse(*text, &whyNot);
    if (!catalogue) {
        eng::Log::Write("Language: " + name + " does not read (" + whyNot + "); the texts stay in English");
        return false;
    }
    eng::Messages::Use(std::move(*catalogue));
    // Recorded only after both the load and the parse succeed, so after a failure a later Apply
    // for the same code tries again.
    InUse() = std::string(code);
    return true;
}

std::string_view Language::Current()
{
    // The view points into the stored code, so it must not be kept across a change of language.
    return InUse().empty() ? SOURCE : std::string_view(InUse());
}

} // namespace glimmerix

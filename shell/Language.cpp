#include "shell/Language.hpp"

#include "engine/Log.hpp"
#include "engine/Messages.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/StoredKeys.hpp"

#include <optional>
#include <utility>

namespace glimmerix {

namespace {

std::optional<eng::LocaleSettings>& System()
{
    static std::optional<eng::LocaleSettings> system;
    return system;
}

std::string& InUse()
{
    static std::string code(Language::SOURCE);
    return code;
}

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
    if (!System()) {
        System() = eng::LocaleSettings::FromEnvironment();
    }
    return *System();
}

} // namespace

void Language::SetSystem(eng::LocaleSettings system)
{
    System() = std::move(system);
}

std::string Language::Pick(std::string_view chosen)
{
    const std::string code = eng::PickLanguage(CODES, chosen, SystemSettings());
    return code.empty() ? std::string(SOURCE) : code;
}

void Language::ApplyStored()
{
    const std::string chosen = eng::SettingsStore::Current().GetString(StoredKeys::LANGUAGE);
    const std::string code = Pick(chosen);
    eng::Log::Write("Language: " + code + " ("
                    + (!chosen.empty() && code == chosen ? "chosen in the settings" : SystemSettings().Describe())
                    + ")");
    Install(code);
}

void Language::Apply(std::string_view chosen)
{
    const std::string code = Pick(chosen);
    if (code != InUse()) {
        eng::Log::Write("Language: " + code);
        Install(code);
    }
}

void Language::Install(const std::string& code)
{
    if (code != SOURCE) {
        Load(code);
        return;
    }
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
    InUse() = std::string(code);
    return true;
}

const std::string& Language::Current()
{
    return InUse();
}

} // namespace glimmerix

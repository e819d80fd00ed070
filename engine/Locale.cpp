/*
 * Chooses the game's language from the player's choice and the system's settings. PickLanguage
 * tries the chosen code, then stops at a source-language locale, then walks the LANGUAGE list and
 * ends with the locale itself. Everything but the chosen code goes through LanguageCode before it
 * is compared, so `available` must hold bare lower-case codes.
 */
#include "engine/Locale.hpp"

#include <algorithm>
#include <cstdlib>

namespace eng {

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Holds(std::span<const std::string_view> available, std::string_view code)
{
    // An empty code means the source language, so it never counts as a match.
    return !code.empty() && std::find(available.begin(), available.end(), code) != available.end();
}

// The locale that decides, by gettext's order; empty when none is set.
const std::string& Locale(const LocaleSettings& system)
{
    return !system.lcAll.empty() ? system.lcAll : !system.lcMessages.empty() ? system.lcMessages : system.lang;
}

} // namespace

LocaleSettings LocaleSettings::FromEnvironment()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string LocaleSettings::Describe() const
{
    if (!language.empty()) {
        return "LANGUAGE=" + language;
    }
    if (!lcAll.empty()) {
        return "LC_ALL=" + lcAll;
    }
    if (!lcMessages.empty()) {
        return "LC_MESSAGES=" + lcMessages;
    }
    return lang.empty() ? std::string("no locale set") : "LANG=" + lang;
}

std::string LanguageCode(std::string_view locale)
{
    // Without a separator the find gives npos and the whole text is the code. "C.UTF-8" is cut to
    // "C" and so gives an empty code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "C" || code == "POSIX") {
        return {};
    }
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::string PickLanguage(std::span<const std::string_view> available, std::string_view chosen,
                         const LocaleSettings& system)
{
    if (Holds(available, chosen)) {
        return std::string(chosen);
    }
    const std::string& locale = Locale(system);
    // An unset locale is not a source locale: LANGUAGE still gets its turn.
    const bool sourceLocale = !locale.empty() && LanguageCode(locale).empty();
    if (sourceLocale) {
        return {};
    }
    std::string_view list = system.language;
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const std::string code = LanguageCode(list.substr(0, colon));
        if (Holds(available, code)) {
            return code;
        }
        // The last item has no colon; npos + 1 would wrap to 0, remove nothing and loop forever.
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    const std::string code = LanguageCode(locale);
    return Holds(available, code) ? code : std::string();
}

} // namespace eng

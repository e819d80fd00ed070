#pragma once

#include <span>
#include <string>
#include <string_view>

namespace eng {

// The language a player's system asks for, as gettext reads it: LANGUAGE (a
// list such as "fr_CA:fr:en") before the locale, whose first set variable of
// LC_ALL, LC_MESSAGES and LANG counts. The page fills `language` with the
// browser's preferred languages instead.
struct LocaleSettings {
    std::string language;
    std::string lcAll;
    std::string lcMessages;
    std::string lang;

    static LocaleSettings FromEnvironment();
    // Which of them decided, for the log: "LANG=de_DE.UTF-8".
    std::string Describe() const;
};

// The language code (the part of "pt_BR.UTF-8" or "pt-BR" before the region,
// lower case) of the first language `system` asks for that `available`
// holds; `chosen`, when the player named one that it holds, wins. Empty when
// none fits: the texts stay in their source language. A "C" or "POSIX"
// locale means the source language, whatever LANGUAGE says, as with gettext.
std::string PickLanguage(std::span<const std::string_view> available, std::string_view chosen,
                         const LocaleSettings& system);

// "de" of "de_DE.UTF-8@euro", "pt" of "pt-BR"; empty for "C" and "POSIX".
std::string LanguageCode(std::string_view locale);

} // namespace eng

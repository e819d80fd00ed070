#pragma once

#include "engine/Locale.hpp"

#include <array>
#include <string>
#include <string_view>

namespace glimmerix {

// The language of the game's texts: the one the player chose in the settings
// ("Language"), else the system's (the desktop's locale, the browser's
// languages on the page), else English, the source language. Catalogues are
// resources/locale/CODE.po.
class Language {
public:
    struct Choice {
        std::string_view code;
        // In its own language, as a player looks for it in a list.
        std::string_view name;
    };
    static constexpr std::string_view SOURCE = "en";
    static constexpr std::array<Choice, 6> CHOICES{{{"en", "English"},
                                                    {"de", "Deutsch"},
                                                    {"fr", "Fran\u00e7ais"},
                                                    {"es", "Espa\u00f1ol"},
                                                    {"it", "Italiano"},
                                                    {"pt", "Portugu\u00eas"}}};
    static constexpr std::string_view FOLDER = "locale/";

    // What the system asks for; the environment's unless the page says.
    static void SetSystem(eng::LocaleSettings system);
    // Installs the catalogue for a choice ("" follows the system), with a log
    // line saying which and why; the labels on screen change at once, texts
    // the game writes as it plays at their next change. The stored choice
    // comes through LanguageChoice; this does not store it.
    static void Apply(std::string_view chosen);
    // The code in use: "en" for the source texts.
    static std::string_view Current();
    // The catalogue of a language; false, with a log line, when it is missing
    // or does not read.
    static bool Load(std::string_view code);

private:
    static std::string Pick(std::string_view chosen);
    static void Install(const std::string& code);
};

} // namespace glimmerix

/*
 * Covers translation from the catalogue text to the labels on screen. Messages::Parse turns PO
 * text into a catalogue or a reason for refusing it; Messages::Use makes a catalogue the current
 * one, which Tr, TrFormat and the Text labels then follow; PickLanguage chooses which language to
 * use from the player's choice and the system's settings.
 */
#include "engine/Engine.hpp"
#include "engine/Locale.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Parses text that is expected to be valid. On failure it records the parser's reason and returns
// an empty catalogue, so the calling test goes on without reading an empty optional.
eng::Messages Catalogue(std::string_view po)
{
    std::string whyNot;
    std::optional<eng::Messages> read = eng::Messages::Parse(po, &whyNot);
    EXPECT_TRUE(read.has_value()) << whyNot;
    return read ? *read : eng::Messages{};
}

// In a raw string the backslashes reach the parser as written, so undoing the \n and \" escapes is
// the parser's work.
constexpr std::string_view GERMAN = R"(# German
msgid ""
msgstr ""
"Language: de\n"

msgid "Play"
msgstr "Spielen"

#, fuzzy
msgid "Quit"
msgstr "Verlassen"

msgid "Stay"
msgstr ""

msgid "Say \"hi\"\n"
"twice"
msgstr "Sag "
"\"hallo\"\n zweimal"

msgid "Score : {0}"
msgstr "Punkte: {0}"
)";

TEST(Messages, ReadsAPoFileAsGettextDoes)
{
    const eng::Messages catalogue = Catalogue(GERMAN);
    EXPECT_EQ(*catalogue.Find("Play"), "Spielen");
    // Both the msgid and the msgstr are split over two quoted lines, which are joined with nothing
    // between them.
    EXPECT_EQ(*catalogue.Find("Say \"hi\"\ntwice"), "Sag \"hallo\"\n zweimal");
    // The header, a fuzzy entry and an empty translation give no text.
    EXPECT_EQ(catalogue.Find(""), nullptr);
    EXPECT_EQ(catalogue.Find("Quit"), nullptr);
    EXPECT_EQ(catalogue.Find("Stay"), nullptr);
    EXPECT_EQ(catalogue.Untranslated(), (std::vector<std::string>{"Quit", "Stay"}));
    // Play, the two-line entry and Score are left; Quit and Stay are listed as untranslated, and
    // the header is in neither list.
    EXPECT_EQ(catalogue.Entries().size(), 3u);
}

TEST(Messages, RefusesWhatIsNotACatalogueAndSaysWhere)
{
    struct Case {
        std::string_view text;
        std::string_view why;
    };
    for (const Case& broken : std::array<Case, 4>{{
             {"msgid \"a\"\nmsgstr \"b\"\nhello\n", "line 3: not a msgid, msgstr, comment or string line"},
             {"msgstr \"b\"\n", "line 1: msgstr without a msgid before it"},
             {"msgid \"a\nmsgstr \"b\"\n", "line 1: a string without its closing quote"},
             {"msgid \"a\"\n", "the last msgid has no msgstr"},
         }}) {
        std::string whyNot;
        EXPECT_FALSE(eng::Messages::Parse(broken.text, &whyNot).has_value()) << broken.text;
        EXPECT_EQ(whyNot, broken.why);
    }
    // Empty text is a valid catalogue without entries, not an error.
    EXPECT_TRUE(eng::Messages::Parse("").has_value());
}

TEST(Messages, FormatPutsTheValuesWhereThePatternSays)
{
    EXPECT_EQ(eng::Format("{1} / {0}", {"a", "b"}), "b / a");
    // A value may be used twice. {2} has no value in a list of one and {x} is no number, so both
    // stay as written.
    EXPECT_EQ(eng::Format("{0}{0} {2} {x}", {"7"}), "77 {2} {x}");
    EXPECT_EQ(eng::Format("no values", {}), "no values");
}

TEST(Messages, TheLabelsOnScreenFollowASwitchUnlessTheGameWroteOverThem)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetEngine().GetWorld();
    const auto label = [&world](const char* source, const char* shown) -> eng::Text& {
        eng::Text& text = world.Create(source).AddComponent<eng::Text>();
        text.source = source;
        text.text = shown;
        return text;
    };
    eng::Text& play = label("Play", "Play");
    // The shown text differs from the source, as when the game has filled in a number, and that
    // marks the label as one a switch must leave alone.
    eng::Text& score = label("Score : {0}", "Score : 120");
    eng::Messages::Use(Catalogue(GERMAN));
    EXPECT_EQ(eng::Tr("Play"), "Spielen");
    EXPECT_EQ(eng::TrFormat("Score : {0}", {"5"}), "Punkte: 5");
    EXPECT_EQ(eng::Tr("Not in it"), "Not in it");
    EXPECT_EQ(play.text, "Spielen");
    EXPECT_EQ(score.text, "Score : 120");
    // An empty catalogue brings the source texts back, and it also keeps the German one from
    // staying in use for later tests.
    eng::Messages::Use({});
    EXPECT_EQ(play.text, "Play");
    EXPECT_EQ(eng::Tr("Play"), "Play");
}

TEST(Locale, TheLanguageComesFromTheChoiceThenTheSystemAsGettextReadsIt)
{
    constexpr std::array<std::string_view, 3> AVAILABLE{"en", "de", "pt"};
    struct Case {
        std::string_view chosen;
        eng::LocaleSettings system;
        std::string_view code;
    };
    // The four system strings rank as gettext's LANGUAGE, LC_ALL, LC_MESSAGES and LANG do.
    // LANGUAGE is a list tried from the left: in "ja:pt_BR:de" ja is not available, and pt_BR
    // falls back to pt. It is ignored when the locale is C. A choice that is not available, such
    // as "xx", gives way to the system, and an empty result means nothing matched.
    const std::array<Case, 12> cases{{
        {"", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"", {"", "", "", "pt_BR.UTF-8"}, "pt"},
        {"", {"", "", "", "de_AT@euro"}, "de"},
        {"", {"", "", "", "ja_JP.UTF-8"}, ""},
        {"", {"", "", "", ""}, ""},
        {"", {"", "", "pt_PT.UTF-8", "de_DE.UTF-8"}, "pt"},
        {"", {"", "de_DE.UTF-8", "pt_PT.UTF-8", "en_GB.UTF-8"}, "de"},
        {"", {"ja:pt_BR:de", "", "", "de_DE.UTF-8"}, "pt"},
        {"", {"de", "C", "", ""}, ""},
        {"", {"", "", "", "C.UTF-8"}, ""},
        {"de", {"", "", "", "pt_PT.UTF-8"}, "de"},
        {"xx", {"pt-BR:en", "", "", ""}, "pt"},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(eng::PickLanguage(AVAILABLE, c.chosen, c.system), c.code)
            << "chosen \"" << c.chosen << "\", " << c.system.Describe();
    }
}

} // namespace

/*
 * Compares the translation catalogues with the texts found in the game's own sources, and checks
 * how the language is chosen and switched while the app runs. For the comparison, marked string
 * literals are collected by a pattern, their escapes resolved, and then looked up in the parsed
 * catalogues. The other tests set the system locale, apply a choice and read labels from the open
 * scene. The system locale and the applier are shared by the whole process, so tests that set them
 * put them back.
 */
#include "engine/TempDir.hpp"
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include "engine/Messages.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Language.hpp"
#include "shell/LanguageChoice.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/SettingsPanel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

// Reads bytes unchanged, without line end conversion. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Handles code points up to 0xFFFF, which is as far as the four hex digits of the caller go. For
// example 0xE9 takes the two-byte branch: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A C++ string literal's text, its escapes resolved.
std::string Unescaped(const std::string& literal)
{
    std::string out;
    for (size_t i = 0; i < literal.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            out.push_back(literal[i]);
            continue;
        }
        const char c = literal[++i];
        if (c == 'n') {
            out.push_back('\n');
        } else if (c == 'u' && i + 4 < literal.size()) {
            // Here i stands on the 'u' and the digits fill i + 1 to i + 4, which the condition has
            // checked to be inside the text. Skipping four leaves the loop to step past the last
            // digit.
            AppendUtf8(out, static_cast<unsigned>(std::stoul(literal.substr(i + 1, 4), nullptr, 16)));
            i += 4;
        } else {
            // Covers \" and \\, where the character after the backslash is the text itself.
            out.push_back(c);
        }
    }
    return out;
}

// Every text the game's sources hand the catalogue, as xgettext would find them.
std::set<std::string> MarkedTexts()
{
    // Captures the literal that directly follows the opening parenthesis, stepping over escaped
    // quotes inside it. Text passed in a variable is not found here. The raw string needs its own
    // delimiter because the pattern contains a parenthesis followed by a quote.
    const std::regex marked(R"re(\b(?:Tr|TrFormat|Marked)\(\s*"((?:[^"\\]|\\.)*)")re");
    std::set<std::string> texts;
    // Folders at the top of the source tree whose texts are not shown to players; hidden folders
    // and loose files there are passed over as well.
    const std::set<std::string> notTheGame{"bench", "build", "fuzz", "tests", "tools"};
    for (const auto& folder : std::filesystem::directory_iterator(GLIMMERIX_SOURCE_DIR)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || name.starts_with('.') || notTheGame.contains(name)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".hpp") {
                continue;
            }
            // The matches point into this string, so it must stay alive while the iterator runs.
            const std::string source = ReadFile(entry.path());
            for (auto it = std::sregex_iterator(source.begin(), source.end(), marked); it != std::sregex_iterator();
                 ++it) {
                texts.insert(Unescaped((*it)[1].str()));
            }
        }
    }
    return texts;
}

// Collects slots such as {0} without regard to order: a translation may turn "{0} of {1}" around,
// but a slot that is lost or doubled makes the two sets differ.
std::multiset<std::string> Placeholders(const std::string& text)
{
    const std::regex slot(R"(\{[0-9]\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), slot); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

eng::Messages CatalogueOf(std::string_view code)
{
    const std::filesystem::path file =
        std::filesystem::path(GLIMMERIX_RESOURCES_DIR) / Language::FOLDER / (std::string(code) + ".po");
    std::string whyNot;
    std::optional<eng::Messages> catalogue = eng::Messages::Parse(ReadFile(file), &whyNot);
    // A bad file fails the test here but returns an empty catalogue, so the caller goes on to the
    // remaining languages.
    EXPECT_TRUE(catalogue.has_value()) << file << ": " << whyNot;
    return catalogue ? *catalogue : eng::Messages{};
}

std::string Listed(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts) {
        out += "\n  \"" + text + "\"";
    }
    return out;
}

TEST(Language, EveryCatalogueTranslatesEveryTextTheGameShows)
{
    const std::set<std::string> marked = MarkedTexts();
    // If the pattern or the folder stopped matching, the catalogues would all look stale; this
    // stops first with the real cause.
    ASSERT_GT(marked.size(), 150u) << "the sources' marks were not found";
    for (const Language::Choice& choice : Language::CHOICES) {
        // The source language is the text in the code itself, so there is nothing to translate.
        if (choice.code == Language::SOURCE) {
            continue;
        }
        const eng::Messages catalogue = CatalogueOf(choice.code);
        std::vector<std::string> untranslated;
        std::vector<std::string> wrongPlaceholders;
        for (const std::string& text : marked) {
            const std::string* translated = catalogue.Find(text);
            if (!translated) {
                untranslated.push_back(text);
            } else if (Placeholders(*translated) != Placeholders(text)) {
                // Listed adds the outer quotes, so the inner ones here complete a "text" ->
                // "translation" pair.
                wrongPlaceholders.push_back(text + "\" -> \"" + *translated);
            }
        }
        std::vector<std::string> stale;
        for (const eng::Messages::Entry& entry : catalogue.Entries()) {
            // The reverse check: an entry whose English is no longer in the sources is reported
            // too.
            if (!marked.contains(entry.english)) {
                stale.push_back(entry.english);
            }
        }
        EXPECT_TRUE(untranslated.empty()) << choice.code << ".po lacks" << Listed(untranslated);
        EXPECT_TRUE(wrongPlaceholders.empty())
            << choice.code << ".po changes the values of" << Listed(wrongPlaceholders);
        EXPECT_TRUE(stale.empty()) << choice.code
                                   << ".po translates texts the game no longer shows (bash scripts/catalogue)"
                                   << Listed(stale);
    }
}

// A stored choice and a LANG value, with the language code they must lead to.
struct ChoiceCase {
    const char* stored;
    const char* lang;
    const char* code;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << "stored \"" << c.stored << "\", LANG=" << c.lang;
}

class ChoiceOfLanguage : public testing::TestWithParam<ChoiceCase> {
protected:
    // Runs after a failed case too, so a made-up locale does not reach later tests.
    void TearDown() override { Language::SetSystem(eng::LocaleSettings::FromEnvironment()); }
};

TEST_P(ChoiceOfLanguage, TheStoredChoiceElseTheSystemsLocaleElseEnglish)
{
    AppFixture app;
    Language::SetSystem({"", "", "", GetParam().lang});
    eng::SettingsStore::Current().SetString(StoredKeys::LANGUAGE, GetParam().stored);
    // Connects the stored choice to the real language switch; without an applier the choice would
    // have nothing to act on.
    LanguageChoice::SetApplier(Language::Apply);
    LanguageChoice::Apply();
    EXPECT_EQ(Language::Current(), GetParam().code);
    LanguageChoice::SetApplier(nullptr);
}

// An empty choice leaves it to the locale, whose region is ignored: de_DE gives de. Japanese has
// no catalogue here and falls back to English. The unknown choice "klingon" counts as none, so the
// French locale decides.
INSTANTIATE_TEST_SUITE_P(Cases, ChoiceOfLanguage,
                         testing::Values(ChoiceCase{"", "de_DE.UTF-8", "de"}, ChoiceCase{"", "fr_CA.UTF-8", "fr"},
                                         ChoiceCase{"", "es_MX.UTF-8", "es"}, ChoiceCase{"", "it_IT.UTF-8", "it"},
                                         ChoiceCase{"", "pt_BR.UTF-8", "pt"}, ChoiceCase{"", "en_GB.UTF-8", "en"},
                                         ChoiceCase{"", "ja_JP.UTF-8", "en"}, ChoiceCase{"", "C", "en"},
                                         ChoiceCase{"", "", "en"}, ChoiceCase{"it", "de_DE.UTF-8", "it"},
                                         ChoiceCase{"en", "de_DE.UTF-8", "en"},
                                         ChoiceCase{"klingon", "fr_FR.UTF-8", "fr"}));

// Walks from the menu to the button to its text at each call, so the label is read as it is now.
const eng::Text& PlayLabel(const AppFixture& app)
{
    return Required(Required(Required(app.Find("Menu")).Find("Play")).GetComponentInChildren<eng::Text>());
}

TEST(Language, ASwitchChangesTheLabelsOnScreenAtOnce)
{
    AppFixture app;
    Language::SetSystem({"", "", "", "en_US.UTF-8"});
    app.Open(ButtonActionController::HOME_SCENE);
    EXPECT_EQ(PlayLabel(app).text, "Play");
    // No step of the runner follows, so the label must have changed by the time Apply returns.
    Language::Apply("de");
    EXPECT_EQ(PlayLabel(app).text, "Spielen");
    Language::Apply("pt");
    EXPECT_EQ(PlayLabel(app).text, "Jogar");
    // An empty code goes back to the system's language, which is en_US here and so English.
    Language::Apply("");
    EXPECT_EQ(PlayLabel(app).text, "Play");
    EXPECT_EQ(Language::Current(), "en");
    Language::SetSystem(eng::LocaleSettings::FromEnvironment());
}

// The settings panel's language row cycles "" (the system), en, de...: the
// panel and the screen under it change with it.
TEST(Language, TheSettingsRowSwitchesTheLanguageAtOnce)
{
    AppFixture app;
    Language::SetSystem({"", "", "", "C"});
    LanguageChoice::SetApplier(Language::Apply);
    app.Open(ButtonActionController::HOME_SCENE);
    SettingsPanel& settings = Required(Required(app.Find("SettingsPanel")).GetComponent<SettingsPanel>());
    settings.Show();
    size_t row = 0;
    // Finds the row by its key, so the test does not depend on the order of the settings. If the
    // key is missing, the loop ends at the size and the assertion stops before the row is used.
    while (row < settings.rows.size() && settings.rows[row].setting->key != StoredKeys::LANGUAGE) {
        ++row;
    }
    ASSERT_LT(row, settings.rows.size());
    EXPECT_EQ(Required(settings.rows[row].value).text, "System");
    // The first press goes from the system to English and the second to German.
    settings.Press(row);
    settings.Press(row);
    EXPECT_EQ(eng::SettingsStore::Current().GetString(StoredKeys::LANGUAGE), "de");
    EXPECT_EQ(settings.rows[row].value->text, "Deutsch");
    EXPECT_EQ(PlayLabel(app).text, "Spielen");
    const eng::Text& title = Required(Required(Required(app.Find("SettingsPanel")).Find("Title")).GetComponent<eng::Text>());
    EXPECT_EQ(title.text, "Optionen");
    EXPECT_TRUE(app.Log().Contains("Language: de (chosen in the settings)"));
    LanguageChoice::SetApplier(nullptr);
    Language::SetSystem(eng::LocaleSettings::FromEnvironment());
}

TEST(Language, ABrokenCatalogueLeavesTheTextsInEnglishWithALogLine)
{
    AppFixture app;
    eng::TempDir resources;
    std::filesystem::create_directories(resources.Path() / "locale");
    // The second line lacks its closing quote, which is the error the log must name. The temporary
    // stream closes at the end of the statement, so the file is complete before Load reads it.
    std::ofstream(resources.Path() / "locale" / "de.po") << "msgid \"Play\"\nmsgstr \"Spielen\nbroken\n";
    eng::Resources::SetOverrideDir(resources.Path());
    EXPECT_FALSE(Language::Load("de"));
    // Here there is no file at all, which must fail in the same quiet way as one that does not
    // parse.
    EXPECT_FALSE(Language::Load("xx"));
    EXPECT_EQ(eng::Tr("Play"), "Play");
    EXPECT_TRUE(app.Log().Contains("Language: locale/de.po does not read (line 2: a string without its closing "
                                   "quote); the texts stay in English"));
    EXPECT_TRUE(app.Log().Contains("Language: locale/xx.po"));
}

} // namespace

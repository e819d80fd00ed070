/*
 * Reads translation catalogues, keeps the one in use and looks texts up in it. Parse gathers each
 * entry's strings and passes them to Add, which sorts them into translated entries, reached
 * through `index`, and untranslated sources. Use swaps the installed catalogue and then walks the
 * world's objects to update labels, comparing each with what the old catalogue gave. Tr and
 * TrFormat read the installed catalogue at each call, so text fetched earlier does not follow a
 * change by itself.
 */
#include "engine/Messages.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"

#include <utility>

namespace eng {

namespace {

Messages& Installed()
{
    static Messages current;
    return current;
}

// The text of one quoted .po string, its escapes resolved; nothing when the
// line does not hold one.
std::optional<std::string> Unquoted(std::string_view line)
{
    const size_t open = line.find('"');
    const size_t close = line.rfind('"');
    // With a single quote on the line both searches find the same place, so `close <= open`
    // catches it.
    if (open == std::string_view::npos || close <= open) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = open + 1; i < close; ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < close) {
            c = line[++i];
            switch (c) {
            case 'n': c = '\n'; break;
            case 't': c = '\t'; break;
            // Other escapes stand for the character itself, which covers \" and \\.
            default: break;
            }
        }
        out.push_back(c);
    }
    return out;
}

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    // The \r goes too, so files with Windows line ends read the same.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// Gives every label that shows a catalogue text the new catalogue's words,
// unless the game has written something else into it since.
void Retranslate(const SceneObject& object, const Messages& before, const Messages& after)
{
    if (Text* text = object.GetComponent<Text>(); text && !text->source.empty()) {
        const std::string* was = before.Find(text->source);
        // A label with source "Play" that still shows the old "Spielen" is changed; one the game
        // has since set to "Level 3" is left alone. A source missing from a catalogue counts as
        // its own translation, as in Tr.
        if (text->text == (was ? *was : text->source)) {
            const std::string* now = after.Find(text->source);
            text->text = now ? *now : text->source;
        }
    }
    for (const SceneObject* child : object.Children()) {
        Retranslate(*child, before, after);
    }
}

} // namespace

// Reads line by line, with `field` telling which string a bare quoted line continues. An entry is
// stored only when the next msgid or the end of the text shows that it is complete. Other
// keywords, such as msgctxt or msgid_plural, make the whole parse fail.
std::optional<Messages> Messages::Parse(std::string_view po, std::string* whyNot)
{
    Messages catalogue;
    enum class Field { None, Id, Str } field = Field::None;
    std::string english;
    std::string translated;
    bool fuzzy = false;
    // The fuzzy mark stands above its msgid, when the entry before is still open. It waits here so
    // that it falls on the coming entry and not on that one.
    bool nextFuzzy = false;
    bool open = false;
    const auto finish = [&] {
        if (open) {
            catalogue.Add(std::move(english), std::move(translated), fuzzy);
        }
        english.clear();
        translated.clear();
        open = false;
        field = Field::None;
    };
    size_t lineNumber = 0;
    while (!po.empty()) {
        const size_t end = po.find('\n');
        const std::string_view line = Trimmed(po.substr(0, end));
        po.remove_prefix(end == std::string_view::npos ? po.size() : end + 1);
        ++lineNumber;
        const auto fail = [&](const char* what) {
            if (whyNot) {
                *whyNot = "line " + std::to_string(lineNumber) + ": " + what;
            }
            return std::nullopt;
        };
        if (line.empty()) {
            continue;
        }
        if (line.front() == '#') {
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
                nextFuzzy = true;
            }
            continue;
        }
        std::string* target = nullptr;
        if (line.starts_with("msgid ")) {
            finish();
            open = true;
            fuzzy = std::exchange(nextFuzzy, false);
            field = Field::Id;
            target = &english;
        } else if (line.starts_with("msgstr ")) {
            // Also refuses a second msgstr for the same msgid, since the field is Str by then.
            if (field != Field::Id) {
                return fail("msgstr without a msgid before it");
            }
            field = Field::Str;
            target = &translated;
        } else if (line.front() == '"') {
            if (field == Field::None) {
                return fail("a string outside an entry");
            }
            target = field == Field::Id ? &english : &translated;
        } else {
            return fail("not a msgid, msgstr, comment or string line");
        }
        const std::optional<std::string> text = Unquoted(line);
        if (!text) {
            return fail("a string without its closing quote");
        }
        *target += *text;
    }
    // An empty msgstr passes, as its field is Str; this catches only a text that ends while still
    // in a msgid.
    if (open && field != Field::Str) {
        if (whyNot) {
            *whyNot = "the last msgid has no msgstr";
        }
        return std::nullopt;
    }
    finish();
    return catalogue;
}

void Messages::Add(std::string english, std::string translated, bool fuzzy)
{
    if (english.empty()) {
        return; // the header
    }
    if (translated.empty() || fuzzy) {
        untranslated.push_back(std::move(english));
        return;
    }
    // The first translation of a source wins and later duplicates are dropped. `index` takes its
    // own copy of the key, so `english` can still be moved into the entry, whose position is the
    // size before the push.
    if (index.emplace(english, entries.size()).second) {
        entries.push_back({std::move(english), std::move(translated)});
    }
}

const std::string* Messages::Find(std::string_view english) const
{
    const auto found = index.find(english);
    return found == index.end() ? nullptr : &entries[found->second].translated;
}

void Messages::Use(Messages catalogue)
{
    // The old catalogue is kept until the labels have been compared with it. Views that Tr gave
    // out from it end when this function returns.
    const Messages before = std::exchange(Installed(), std::move(catalogue));
    const Messages& now = Installed();
    if (Engine::HasCurrent()) {
        for (const SceneObject* root : Engine::Current().GetWorld().Roots()) {
            Retranslate(*root, before, now);
        }
    }
}

const Messages& Messages::Current()
{
    return Installed();
}

std::string_view Tr(std::string_view english)
{
    const std::string* translated = Installed().Find(english);
    return translated ? std::string_view(*translated) : english;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0'
            && pattern[i + 1] <= '9') {
            const auto slot = static_cast<size_t>(pattern[i + 1] - '0');
            // A slot without a value stays in the text as written. Values are not searched for
            // slots themselves: "{1} of {0}" with "9" and "3" gives "3 of 9".
            if (slot < values.size()) {
                out += values.begin()[slot];
                i += 2;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

std::string TrFormat(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    return Format(Tr(pattern), values);
}

} // namespace eng

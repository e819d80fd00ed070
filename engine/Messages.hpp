#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

// A message catalogue: the texts a player reads, looked up by their English
// source text. It is read from a gettext .po file, the format translators'
// tools (Poedit, msgfmt, Weblate) edit, so translations need nothing of
// ours; the reader is our own because the page has no system locale files
// and a desktop may lack the locale of the language a player picks.
// Only what the game uses is read: msgid and msgstr, with their continued
// lines and escapes. An entry with an empty or fuzzy translation counts as
// untranslated, as gettext has it.
class Messages {
public:
    struct Entry {
        std::string english;
        std::string translated;
    };

    // Nothing when the text is not a catalogue; `whyNot` then says why, with
    // the line.
    static std::optional<Messages> Parse(std::string_view po, std::string* whyNot = nullptr);

    // The translation, or nothing when the catalogue has none.
    const std::string* Find(std::string_view english) const;
    // Every entry with a translation, in the file's order.
    const std::vector<Entry>& Entries() const { return entries; }
    // Sources the file lists without a usable translation.
    const std::vector<std::string>& Untranslated() const { return untranslated; }

    // The catalogue Tr reads; an empty one (the start) gives the English.
    // Labels on screen that show a catalogue text follow at once.
    static void Use(Messages catalogue);
    static const Messages& Current();

private:
    void Add(std::string english, std::string translated, bool fuzzy);

    std::vector<Entry> entries;
    std::vector<std::string> untranslated;
    std::map<std::string, size_t, std::less<>> index;
};

// The text in the current language: the catalogue's translation, else the
// English itself. Valid as long as the English is and the catalogue stays.
std::string_view Tr(std::string_view english);

// Marks a text where it is defined, for one that is translated where it is
// shown (a constant, a table); the catalogue's check finds it by this name.
constexpr const char* Marked(const char* english)
{
    return english;
}

// The pattern with "{0}", "{1}"... replaced by the values, so a translation
// can put them where its language wants them.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

// A translated Format: Format(Tr(pattern), values).
std::string TrFormat(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace eng

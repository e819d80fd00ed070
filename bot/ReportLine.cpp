/*
 * Collects named values in the order they are added and prints that one list as text or JSON.
 * Values become strings on entry, with a flag for those that JSON must quote, so the printers just
 * join pieces.
 */
#include "bot/ReportLine.hpp"

#include <cstdio>

namespace glimmerix {

ReportLine& ReportLine::Add(const char* key, int64_t value)
{
    // The key is kept as a bare pointer, so it must outlive the line, as a string literal does.
    fields.push_back({key, std::to_string(value), false});
    return *this;
}

ReportLine& ReportLine::Add(const char* key, double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    fields.push_back({key, text, false});
    return *this;
}

ReportLine& ReportLine::AddText(const char* key, std::string value)
{
    fields.push_back({key, std::move(value), true});
    return *this;
}

std::string ReportLine::Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // The backslash goes in before the character it escapes: a"b becomes "a\"b".
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        // Log details never hold control characters worth keeping.
        out += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return out + "\"";
}

std::string ReportLine::Text(const char* head) const
{
    std::string out = head;
    for (const Field& field : fields) {
        // The separator depends on what is already written, so an empty head leaves no leading
        // space.
        out += (out.empty() ? "" : " ") + std::string(field.key) + " " + field.value;
    }
    return out;
}

std::string ReportLine::Json(const char* head) const
{
    std::string out = "{";
    if (*head) {
        out += Quoted(head) + ":true";
    }
    for (const Field& field : fields) {
        // A size above 1 means something follows the opening brace, be it the head flag or a
        // field, so a comma is due.
        out += (out.size() > 1 ? "," : "") + Quoted(field.key) + ":" + (field.text ? Quoted(field.value) : field.value);
    }
    return out + "}";
}

} // namespace glimmerix

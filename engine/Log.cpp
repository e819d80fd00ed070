/*
 * Makes each log line printable, then hands it to standard error, if its settings allow, and to
 * the registered sinks. Write and Warn meet in WriteLine, which differs between them only in what
 * reaches standard error. Printable walks the text one character at a time: plain ASCII is copied,
 * other bytes are decoded as UTF-8 and then copied or escaped. Sinks and switches live in one
 * shared state, and LogCapture is a sink tied to an object's lifetime.
 */
#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace eng {

namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStderr = true;
    bool verbose = false;
};

LogState& State()
{
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogState state;
    return state;
}

void WriteLine(std::string_view line, bool warning)
{
    const std::string printable = Log::Printable(line);
    const LogState& state = State();
    if (state.toStderr && (warning || state.verbose)) {
        std::fprintf(stderr, "%s\n", printable.c_str());
    }
    // This walks the live list, so a sink must not add or remove sinks while it is being called.
    for (const SinkEntry& entry : state.sinks) {
        entry.sink(printable);
    }
}

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7F;
constexpr unsigned char FIRST_MULTIBYTE = 0x80;
constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION = 0x80;

bool IsPlainAscii(unsigned char c)
{
    return c >= FIRST_PRINTABLE && c < DELETE;
}

// Code points a terminal would act on or that show as nothing: C1 controls,
// zero-width and direction marks, line and paragraph separators and the
// byte-order mark.
bool IsInvisible(char32_t cp)
{
    constexpr std::array<std::pair<char32_t, char32_t>, 6> RANGES = {{
        {0x80, 0x9F},
        {0x200B, 0x200F},
        {0x2028, 0x202E},
        {0x2060, 0x206F},
        {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},
    }};
    for (const auto& [first, last] : RANGES) {
        if (cp >= first && cp <= last) {
            return true;
        }
    }
    return false;
}

// One UTF-8 sequence: its code point and length, or length 0 when the bytes
// at `at` are not a well-formed sequence.
struct Decoded {
    char32_t cp = 0;
    std::size_t length = 0;
};

// The lead byte picks the form, which fixes the length, the payload bits of the lead and the
// smallest code point allowed. For E2 82 AC the lead gives 2, then 0x82, then 0x20AC, with length
// 3.
Decoded DecodeUtf8(std::string_view text, std::size_t at)
{
    struct Form {
        unsigned char lowLead;
        unsigned char highLead;
        std::size_t length;
        char32_t minimum;
        unsigned char payloadMask;
    };
    constexpr std::array<Form, 3> FORMS = {{
        {0xC2, 0xDF, 2, 0x80, 0x1F},
        {0xE0, 0xEF, 3, 0x800, 0x0F},
        {0xF0, 0xF4, 4, 0x10000, 0x07},
    }};
    constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
    constexpr char32_t FIRST_SURROGATE = 0xD800;
    constexpr char32_t LAST_SURROGATE = 0xDFFF;
    constexpr int PAYLOAD_BITS = 6;
    constexpr unsigned char PAYLOAD = 0x3F;

    const auto lead = static_cast<unsigned char>(text[at]);
    for (const Form& form : FORMS) {
        // A stray continuation byte, a lead outside the table or a sequence running past the end
        // matches no form and falls out of the loop as malformed.
        if (lead < form.lowLead || lead > form.highLead || at + form.length > text.size()) {
            continue;
        }
        char32_t cp = lead & form.payloadMask;
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & CONTINUATION_MASK) != CONTINUATION) {
                return {};
            }
            cp = (cp << PAYLOAD_BITS) | (next & PAYLOAD);
        }
        // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. The upper bound
        // is needed because lead F4 can still reach past 0x10FFFF.
        const bool valid = cp >= form.minimum && cp <= MAX_CODE_POINT && (cp < FIRST_SURROGATE || cp > LAST_SURROGATE);
        return valid ? Decoded{cp, form.length} : Decoded{};
    }
    return {};
}

void AppendHex(std::string& out, const char* format, unsigned value)
{
    std::array<char, 16> text{};
    const int length = std::snprintf(text.data(), text.size(), format, value);
    out.append(text.data(), static_cast<std::size_t>(length));
}

void AppendEscapedByte(std::string& out, unsigned char c)
{
    switch (c) {
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    default:
        AppendHex(out, "\\x%02X", c);
    }
}

// Appends the character at `at` in printable form; returns its length in the input.
std::size_t AppendPrintable(std::string& out, std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < FIRST_MULTIBYTE) {
        if (IsPlainAscii(c)) {
            out += static_cast<char>(c);
        } else {
            AppendEscapedByte(out, c);
        }
        return 1;
    }
    const Decoded decoded = DecodeUtf8(text, at);
    // Only the one bad byte is consumed, so reading resumes at the next: C3 followed by "("
    // becomes \xC3 and then a plain "(".
    if (decoded.length == 0) {
        AppendEscapedByte(out, c);
        return 1;
    }
    if (IsInvisible(decoded.cp)) {
        AppendHex(out, "\\u{%04X}", static_cast<unsigned>(decoded.cp));
    } else {
        out.append(text.substr(at, decoded.length));
    }
    return decoded.length;
}

bool IsAllPlain(std::string_view line)
{
    for (char c : line) {
        if (!IsPlainAscii(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// The start of the text, cut where a character begins, at most `bytes` long.
std::string_view CutAtCharacter(std::string_view text, std::size_t bytes)
{
    // Reads text[bytes], so the text must be longer than `bytes`. If a three-byte character starts
    // at 63 and the limit is 64, the end steps back to 63 and the character is left out whole.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & CONTINUATION_MASK) == CONTINUATION) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

std::string Log::Printable(std::string_view line)
{
    // The common line needs no decoding and is copied as it is. Backslashes count as plain, so
    // text that Quote has already escaped is not escaped again when the line is written.
    if (line.size() <= MAX_LINE_BYTES && IsAllPlain(line)) {
        return std::string(line);
    }
    std::string out;
    out.reserve(std::min(line.size(), MAX_LINE_BYTES) + 32);
    std::size_t at = 0;
    // The limit is on the output, where escapes take more room than their bytes. It is tested
    // between characters, so the last one may run a few bytes over but is never split.
    while (at < line.size() && out.size() < MAX_LINE_BYTES) {
        at += AppendPrintable(out, line, at);
    }
    // Counts bytes of the input not yet read, not of the escaped output.
    if (at < line.size()) {
        out += " ... (" + std::to_string(line.size() - at) + " more bytes)";
    }
    return out;
}

std::string Log::Quote(std::string_view text)
{
    if (text.size() <= MAX_QUOTED_BYTES) {
        return "\"" + Printable(text) + "\"";
    }
    return "\"" + Printable(CutAtCharacter(text, MAX_QUOTED_BYTES)) + "...\" (" + std::to_string(text.size())
        + " bytes)";
}

void Log::Write(std::string_view line)
{
    WriteLine(line, false);
}

void Log::Warn(std::string_view line)
{
    WriteLine(line, true);
}

int Log::AddSink(Sink sink)
{
    LogState& state = State();
    // Ids only count up, so a removed sink's id is not handed to a later one.
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id)
{
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderr(bool on)
{
    State().toStderr = on;
}

void Log::SetVerbose(bool on)
{
    State().verbose = on;
}

// The sink holds `this`, so the object must stay in place. `lines` is declared before `sinkId` and
// therefore exists before the sink can be called.
LogCapture::LogCapture()
    : sinkId(Log::AddSink([this](std::string_view line) { lines.emplace_back(line); }))
{
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(sinkId);
}

bool LogCapture::Contains(std::string_view fragment) const
{
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const
{
    int n = 0;
    for (const std::string& line : lines) {
        // Counts lines, not occurrences: a line holding the fragment twice adds one.
        if (line.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

} // namespace eng

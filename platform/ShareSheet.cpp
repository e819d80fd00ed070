/*
 * Holds the one share sheet in use, made on first request and handed back to the caller when
 * another takes its place.
 */
#include "platform/ShareSheet.hpp"

#include "platform/ClipboardShareSheet.hpp"

#include <utility>

namespace glimmerix::platform {

namespace {

// Without a system clipboard the text is kept in the process.
std::unique_ptr<ShareSheet> MemorySheet()
{
    return std::make_unique<ClipboardShareSheet>(
        [](const std::string& text) {
            // One string serves the sheets made here, and each share overwrites the last.
            static std::string clipboard;
            clipboard = text;
            return true;
        },
        nullptr);
}

std::unique_ptr<ShareSheet>& Installed()
{
    static std::unique_ptr<ShareSheet> sheet = MemorySheet();
    return sheet;
}

} // namespace

ShareSheet& ShareSheet::Current()
{
    return *Installed();
}

std::unique_ptr<ShareSheet> ShareSheet::SetCurrent(std::unique_ptr<ShareSheet> sheet)
{
    std::unique_ptr<ShareSheet> previous = std::move(Installed());
    // Null brings in a new memory sheet, so Current has an object to return.
    Installed() = sheet ? std::move(sheet) : MemorySheet();
    return previous;
}

} // namespace glimmerix::platform

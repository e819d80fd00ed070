/*
 * Answers a share request by copying its text through one callback and reporting the outcome
 * through another.
 */
#include "platform/ClipboardShareSheet.hpp"

#include "engine/Log.hpp"

#include <utility>

namespace glimmerix::platform {

ClipboardShareSheet::ClipboardShareSheet(Copy copyText, Notify notifyPlayer)
    : copy(std::move(copyText)), notify(std::move(notifyPlayer))
{
}

void ClipboardShareSheet::StartActivity(const ShareIntent& intent)
{
    // An empty copy callback counts as a failed copy.
    const bool copied = copy && copy(intent.text);
    if (copied) {
        eng::Log::Write("Share: " + std::to_string(intent.text.size()) + " characters copied to the clipboard");
    } else {
        eng::Log::Warn("Share: the clipboard could not be reached");
    }
    if (!notify) {
        return;
    }
    // A chooser title marks an invitation; without one the notice speaks of a store link under
    // PLAIN_TITLE.
    const bool chooser = !intent.chooserTitle.empty();
    const char* done = chooser ? INVITATION_COPIED : LINK_COPIED;
    notify(chooser ? intent.chooserTitle : PLAIN_TITLE, copied ? done : NOT_COPIED);
}

} // namespace glimmerix::platform

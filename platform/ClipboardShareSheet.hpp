#pragma once

#include "platform/ShareSheet.hpp"

#include "engine/Messages.hpp"

#include <functional>
#include <string>

namespace glimmerix::platform {

// The desktop's share sheet: the text goes on the clipboard and a short
// notice, titled with the chooser's title, tells the player so.
class ClipboardShareSheet : public ShareSheet {
public:
    // Returns whether the text is on the clipboard.
    using Copy = std::function<bool(const std::string& text)>;
    using Notify = std::function<void(const std::string& title, const std::string& message)>;

    static constexpr const char* PLAIN_TITLE = eng::Marked("Share");
    static constexpr const char* INVITATION_COPIED = eng::Marked("Invitation copied - paste it to a friend");
    static constexpr const char* LINK_COPIED = eng::Marked("Store link copied - paste it to a friend");
    static constexpr const char* NOT_COPIED = eng::Marked("Could not reach the clipboard");

    ClipboardShareSheet(Copy copy, Notify notify);
    void StartActivity(const ShareIntent& intent) override;

private:
    Copy copy;
    Notify notify;
};

} // namespace glimmerix::platform

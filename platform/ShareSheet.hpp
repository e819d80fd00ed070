#pragma once

#include <memory>
#include <string>

namespace glimmerix::platform {

// What the game hands the system to share: a phone's send intent.
struct ShareIntent {
    std::string action;
    std::string type;
    std::string subject;
    std::string text;
    // Empty: the intent goes straight to the system, which picks or asks for the target.
    std::string chooserTitle;
};

// The system's sharing: starts the activity for an intent. One sheet serves
// the run; until one is set, a clipboard kept in memory stands in.
class ShareSheet {
public:
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* TEXT_PLAIN = "text/plain";

    virtual ~ShareSheet() = default;
    virtual void StartActivity(const ShareIntent& intent) = 0;

    static ShareSheet& Current();
    // Returns the sheet it replaces, so a test can put it back.
    static std::unique_ptr<ShareSheet> SetCurrent(std::unique_ptr<ShareSheet> sheet);
};

} // namespace glimmerix::platform

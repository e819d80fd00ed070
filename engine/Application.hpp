#pragma once

#include <functional>
#include <string_view>

namespace eng {

// Process-wide facts about the game and the few requests it makes of the
// system: quitting and opening a web link.
class Application {
public:
    using LinkOpener = std::function<bool(std::string_view url)>;

    static std::string_view ProductName();
    // Reverse-domain id, set at build time.
    static std::string_view Identifier();

    // The main loop polls this; Quit only asks, it never exits by itself.
    static void Quit();
    // Quits as Quit does, and the process ends with a failure code: the game
    // could not do what the command line asked.
    static void QuitWithFailure();
    static bool QuitRequested();
    static bool FailureRequested();
    static void ResetQuit();

    // Hands an http:// or https:// link to the desktop's handler without
    // waiting for it. Anything else (other schemes, spaces, control
    // characters) is refused with a log line. True when the handler started.
    static bool OpenURL(std::string_view url);

    // Replaces the system handler, e.g. so tests can record links instead of
    // launching a browser; nullptr restores the system handler.
    static void SetLinkOpener(LinkOpener opener);
};

} // namespace eng

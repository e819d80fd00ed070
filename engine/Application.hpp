#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// What the application calls itself and where its installed data lies, told
// to the engine by the program built on it before anything else runs.
struct ProductInfo {
    // The window's title and what the texts call the application.
    std::string name;
    // Reverse-domain id: the desktop matches the window to its launcher by it.
    std::string identifier;
    // The installed read-only data Resources reads; empty when there is none.
    std::filesystem::path shareDir;
    // The same data as seen from the installed executable's folder, so a
    // moved tree still finds it; empty when there is none.
    std::filesystem::path dataFromExecutable;
};

// Process-wide facts about the application and the few requests it makes of
// the system: quitting and opening a web link.
class Application {
public:
    using LinkOpener = std::function<bool(std::string_view url)>;

    // Empty names until SetProduct is called.
    static void SetProduct(ProductInfo product);
    static const ProductInfo& Product();
    static std::string_view ProductName() { return Product().name; }
    static std::string_view Identifier() { return Product().identifier; }

    // The main loop polls this; Quit only asks, it never exits by itself.
    static void Quit();
    // Quits as Quit does, and the process ends with a failure code: the game
    // could not do what the command line asked.
    static void QuitWithFailure();
    // The process will end with a failure code, whenever it ends; the game
    // goes on until then (a notice that is still to be read).
    static void FailAtExit();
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

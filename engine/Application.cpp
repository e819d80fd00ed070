#include "engine/Application.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> ALLOWED_SCHEMES = {"http://", "https://"};
constexpr unsigned char DELETE_CHAR = 0x7F;
constexpr std::size_t MAX_LOGGED_LINK = 200;

std::atomic<bool> quitRequested{false};
std::atomic<bool> failureRequested{false};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a))
                   == std::tolower(static_cast<unsigned char>(b));
           });
}

// Spaces and control characters are how a link smuggles in a second
// argument or a header, so such a link is refused rather than cleaned.
bool IsSafeLinkChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != DELETE_CHAR;
}

bool IsAcceptableLink(std::string_view url)
{
    const auto scheme = std::find_if(ALLOWED_SCHEMES.begin(), ALLOWED_SCHEMES.end(),
        [url](std::string_view s) { return StartsWithIgnoringCase(url, s); });
    return scheme != ALLOWED_SCHEMES.end() && url.size() > scheme->size()
        && std::all_of(url.begin(), url.end(), IsSafeLinkChar);
}

// A refused link may hold a newline or worse; the log gets a tame copy.
std::string PrintableLink(std::string_view url)
{
    std::string shown(url.substr(0, MAX_LOGGED_LINK));
    std::replace_if(shown.begin(), shown.end(), [](char c) { return !IsSafeLinkChar(c); }, '?');
    return shown;
}

#ifdef __EMSCRIPTEN__
// In the browser a link opens in a new tab that cannot reach back into the game.
EM_JS(int, OpenInNewTab, (const char* url), {
    if (typeof window === "undefined") {
        return 0;
    }
    const tab = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return tab === null ? 0 : 1;
});

bool SpawnSystemOpener(std::string_view url)
{
    const std::string link(url);
    if (OpenInNewTab(link.c_str()) == 0) {
        Log::Warn("Application: the browser did not open a tab for " + PrintableLink(url));
    }
    return true;
}
#else
constexpr const char* SYSTEM_OPENER = "xdg-open";

// The handler may run for as long as the browser does; a detached waiter
// collects its exit status so it never lingers as a zombie.
void ReapInBackground(pid_t pid)
{
    try {
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
    } catch (const std::system_error& e) {
        Log::Warn(std::string("Application: cannot watch the link handler: ") + e.what());
    }
}

bool SpawnSystemOpener(std::string_view url)
{
    std::string program(SYSTEM_OPENER);
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, SYSTEM_OPENER, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warn(std::string("Application: cannot start ") + SYSTEM_OPENER + ": " + std::strerror(error));
        return false;
    }
    ReapInBackground(pid);
    return true;
}
#endif

Application::LinkOpener& CurrentOpener()
{
    static Application::LinkOpener opener = SpawnSystemOpener;
    return opener;
}

ProductInfo& ProductSlot()
{
    static ProductInfo product;
    return product;
}

} // namespace

void Application::SetProduct(ProductInfo product)
{
    ProductSlot() = std::move(product);
}

const ProductInfo& Application::Product()
{
    return ProductSlot();
}

void Application::Quit()
{
    quitRequested = true;
}

void Application::QuitWithFailure()
{
    FailAtExit();
    quitRequested = true;
}

void Application::FailAtExit()
{
    failureRequested = true;
}

bool Application::FailureRequested()
{
    return failureRequested;
}

bool Application::QuitRequested()
{
    return quitRequested;
}

void Application::ResetQuit()
{
    quitRequested = false;
    failureRequested = false;
}

bool Application::OpenURL(std::string_view url)
{
    if (!IsAcceptableLink(url)) {
        Log::Warn("Application: refused to open \"" + PrintableLink(url)
                  + "\": only http(s) links without spaces or control characters are opened");
        return false;
    }
    return CurrentOpener()(url);
}

void Application::SetLinkOpener(LinkOpener opener)
{
    CurrentOpener() = opener ? std::move(opener) : LinkOpener(SpawnSystemOpener);
}

} // namespace eng

#include "app/Launcher.hpp"

#include "app/LogFile.hpp"
#include "app/Product.hpp"
#include "art/catalog/CatalogPictures.hpp"
#include "bot/BotPlayer.hpp"
#include "bot/MoveScorer.hpp"
#include "bot/PlayState.hpp"
#include "bot/ScreenButtons.hpp"
#include "bot/SwapLister.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/FocusNavigator.hpp"
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/web/WebRunner.hpp"
#include "layouts/BoardCursor.hpp"
#include "layouts/PlayerNotice.hpp"
#include "platform/ClipboardShareSheet.hpp"
#include "shell/Language.hpp"

#include <emscripten/emscripten.h>

#include <array>
#include <memory>
#include <string>

namespace glimmerix {

// The browser build: its window is the page (app/WebMain.cpp starts it).

namespace {

constexpr size_t LANGUAGES_BYTES = 256;

// The page's files live in memory; this copies them to the browser's own
// storage (IndexedDB), so what was just written survives a reload.
EM_JS(void, SyncStorage, (), { Module.storage.sync(); });
EM_JS(int, CanShareNatively, (), { return Module.share.native() ? 1 : 0; });
EM_JS(void, ShareNatively, (const char* title, const char* text),
      { Module.share.send(UTF8ToString(title), UTF8ToString(text)); });
EM_JS(int, CopyToClipboard, (const char* text), { return Module.share.copy(UTF8ToString(text)) ? 1 : 0; });
// The browser's preferred languages as a LANGUAGE list ("de-DE:de:en"), cut to
// `size` bytes; empty under node, which has no navigator.
EM_JS(void, BrowserLanguages, (char* out, int size), {
    const nav = typeof navigator == "undefined" ? {} : navigator;
    const list = nav.languages && nav.languages.length ? nav.languages : [nav.language || ""];
    stringToUTF8(list.join(":"), out, size);
});
// Whether this tab holds the page's storage lock: one tab at a time writes.
EM_JS(int, MayWriteStorage, (), { return Module.storage.writable ? 1 : 0; });

// The browser's own share sheet (Web Share) where it has one, as a phone
// would show; elsewhere the clipboard and a notice, as on the desktop.
class PageShareSheet : public platform::ShareSheet {
public:
    PageShareSheet()
        : clipboard([](const std::string& text) { return CopyToClipboard(text.c_str()) != 0; }, PlayerNotice::Show)
    {
    }

    void StartActivity(const platform::ShareIntent& intent) override
    {
        if (CanShareNatively() == 0) {
            clipboard.StartActivity(intent);
            return;
        }
        eng::Log::Write("Share: " + std::to_string(intent.text.size()) + " characters to the browser's share sheet");
        ShareNatively(intent.chooserTitle.c_str(), intent.text.c_str());
    }

private:
    platform::ClipboardShareSheet clipboard;
};

} // namespace

int Launcher::RunWindow(const Options&)
{
    eng::Log::Warn("The browser build opens its page through RunInBrowser");
    return 1;
}

int Launcher::RunDriven(const Options&, uint64_t, const FramePlayerMaker&)
{
    eng::Log::Warn("The browser build plays the bot on its page (?bot-plays), not with --window");
    return 1;
}

bool Launcher::SaveOffscreen(const std::filesystem::path&)
{
    eng::Log::Warn("The browser build takes screenshots through the browser");
    return false;
}

int Launcher::RunInBrowser(const Options& options, bool botPlays)
{
    // Kept for the page's whole life: main returns while the frames go on.
    static std::unique_ptr<LogFile> log;
    static std::unique_ptr<eng::WebRunner> runner;
    // The page shows the pictures artpack drew, numbered in catalogue order.
    static const art::CatalogPictures pictures;
    Product::Install();
    log = std::make_unique<LogFile>(options.dataDir / LOG_FILE_NAME);
    eng::Log::Write(std::string(eng::Application::ProductName()) + " starting in the browser; data in " +
                    options.dataDir.string());
    eng::SettingsStore::SetWriteListener(SyncStorage);
    const std::filesystem::path settings = options.dataDir / eng::SettingsStore::DEFAULT_FILE_NAME;
    if (MayWriteStorage() != 0) {
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenFile(settings));
    } else {
        eng::Log::Warn("Storage: the game is open in another tab, which keeps the progress; this one only reads it");
        eng::SettingsStore::SetCurrent(
            eng::SettingsStore::OpenReadOnly(settings, eng::SettingsStore::SaveProblem::InUseElsewhere));
    }
    // Before Prepare, which applies the language.
    std::array<char, LANGUAGES_BYTES> languages{};
    BrowserLanguages(languages.data(), static_cast<int>(languages.size()));
    Language::SetSystem({languages.data(), {}, {}, {}});
    Prepare(options);
    ChoosePlatform(options);
    runner = std::make_unique<eng::WebRunner>(pictures);
    platform::ShareSheet::SetCurrent(std::make_unique<PageShareSheet>());
    OpenFirstScreen(runner->GetEngine(), options);
    if (botPlays) {
        eng::Log::Write("The bot plays on the page");
        auto bot = std::make_shared<std::unique_ptr<BotPlayer>>();
        runner->DriveScripted([bot](eng::HeadlessRunner& driver) {
            if (!*bot) {
                *bot = std::make_unique<BotPlayer>(driver);
            }
            (*bot)->Think();
        });
    }
    runner->Start();
    return 0;
}

} // namespace glimmerix

// The page tells how its copies to the browser's storage go: 0 they work
// again, 1 the browser refused or never answered, 2 another tab took over.
extern "C" EMSCRIPTEN_KEEPALIVE void page_storage(int state)
{
    using SaveProblem = eng::SettingsStore::SaveProblem;
    constexpr std::array<SaveProblem, 3> PROBLEMS = {SaveProblem::None, SaveProblem::StorageRefused,
                                                     SaveProblem::InUseElsewhere};
    constexpr std::array<const char*, 3> LINES = {
        "Storage: the settings reach the browser's storage again",
        "Storage: the browser did not store the settings; kept in the page and tried again",
        "Storage: another tab took over the progress; this one no longer saves"};
    if (state < 0 || state >= static_cast<int>(PROBLEMS.size())) {
        return;
    }
    eng::Log::Warn(LINES[static_cast<size_t>(state)]);
    glimmerix::PlayerNotice::TellSaving(PROBLEMS[static_cast<size_t>(state)]);
}

// The play screen as the web test's keyboard player reads it (a JSON object):
// whether the board takes a move, the score, where the keyboard's cursor is,
// what has the button focus, the button the bot would press on a popup and
// the best swap it sees.
extern "C" EMSCRIPTEN_KEEPALIVE const char* page_play_state()
{
    using namespace glimmerix;
    static std::string state;
    const auto flag = [](bool on) { return on ? "true" : "false"; };
    state = std::string("{\"ready\":") + flag(PlayState::ScreenUp() && PlayState::Playing() && PlayState::Settled())
            + ",\"blocker\":" + flag(PlayState::BlockerUp()) + ",\"score\":" + std::to_string(PlayState::Score());
    eng::Engine& engine = eng::Engine::Current();
    if (const eng::SceneObject* focused = engine.Focus().Focused()) {
        state += ",\"focus\":\"" + focused->Name() + "\"";
    }
    for (const BotPlayer::Answer& answer : BotPlayer::ANSWERS) {
        if (const eng::Button* button = ScreenButtons::Find(answer.panel, answer.button)) {
            state += ",\"answer\":\"" + button->Object().Name() + "\"";
            break;
        }
    }
    if (const eng::SceneObject* holder = engine.GetWorld().FindByName("BoardCursor")) {
        if (const BoardCursor* cursor = holder->GetComponent<BoardCursor>()) {
            state += ",\"cursor\":[" + std::to_string(cursor->column) + "," + std::to_string(cursor->row) + "]"
                     + ",\"cursorShown\":" + flag(cursor->Shown());
        }
    }
    if (PlayState::ScreenUp() && PlayState::Settled()) {
        static SwapLister swaps;
        swaps.List();
        int score = 0;
        const auto anySwap = [](const SwapCandidate&) { return true; };
        const int best = MoveScorer::Best(swaps, anySwap, score);
        if (best >= 0) {
            const SwapCandidate& swap = swaps[best];
            state += ",\"swap\":[" + std::to_string(swap.from.x) + "," + std::to_string(swap.from.y) + ","
                     + std::to_string(swap.to.x) + "," + std::to_string(swap.to.y) + "]";
        }
    }
    return (state += "}").c_str();
}

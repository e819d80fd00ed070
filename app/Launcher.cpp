/*
 * Sets the game up in a fixed order, runs it, and clears the shared state it set. Run picks the
 * folders, takes the lock on the data folder, and only then opens the log and the settings there;
 * the seed, language, advertising and share sheet follow. Control then goes to the bot or monkey,
 * to the headless loop here, or to the window. The headless path loads its first screen through
 * OpenFirstScreen before it steps any frame.
 */
#include "app/Launcher.hpp"

#include "app/BotCommand.hpp"
#include "app/InstanceLock.hpp"
#include "app/LogFile.hpp"
#include "app/Product.hpp"
#include "app/UserFolders.hpp"
#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/AdPreview.hpp"
#include "layouts/PlayerNotice.hpp"
#include "layouts/Screens.hpp"
#include "layouts/SharedObjects.hpp"
#include "platform/ClipboardShareSheet.hpp"
#include "play/GameController.hpp"
#include "shell/Language.hpp"
#include "shell/LanguageChoice.hpp"

#include <memory>
#include <optional>
#include <random>
#include <string>

#include <unistd.h>

namespace glimmerix {

namespace {

constexpr int EXIT_FAILED = 1;

// An error here ends the start; an empty log path alone only means that the run has no log file.
struct Folders {
    std::filesystem::path data;
    std::filesystem::path log;
    std::string error;
};

// The data folder the player chose, else the XDG one; the log goes beside the
// chosen data, else into the XDG state folder.
Folders ChooseFolders(const Options& options)
{
    if (!options.dataDir.empty()) {
        std::string error = UserFolders::MakeOwnFolder(options.dataDir, geteuid());
        return {options.dataDir, options.dataDir / Launcher::LOG_FILE_NAME, std::move(error)};
    }
    const UserFolders::Found data = UserFolders::Data();
    if (!data.error.empty()) {
        return {{}, {}, data.error};
    }
    const UserFolders::Found state = UserFolders::State();
    if (!state.error.empty()) {
        // A missing state folder costs the log and nothing else, so the game goes on with a
        // warning.
        eng::Log::Warn("No log file: " + state.error);
        return {data.path, {}, {}};
    }
    return {data.path, state.path / Launcher::LOG_FILE_NAME, {}};
}

} // namespace

uint64_t Launcher::Prepare(const Options& options)
{
    // A given seed may use all 64 bits; random_device returns an unsigned int, so a new one is
    // smaller. Either way it is logged, so that --seed can replay the run.
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    eng::Random::Seed(seed);
    eng::Log::Write("Random seed " + std::to_string(seed));
    if (!options.resources.empty()) {
        eng::Resources::SetOverrideDir(options.resources);
    }
    // The stored choice of language (else the system's) installs its catalogue;
    // the settings panel's language row goes the same way.
    LanguageChoice::SetApplier(Language::Apply);
    LanguageChoice::Apply();
    return seed;
}

void Launcher::ChoosePlatform(const Options& options)
{
    // A preview is there to look at a card, so its interstitial comes at once.
    const bool preview = options.adPreview != Options::AdPreview::None;
    const platform::AdPacing::Rules pacing = preview ? platform::AdPacing::UNPACED : platform::AdPacing::Rules{};
    // The two options act separately: --ads none swaps the network for one that never fills, while
    // --no-ads keeps the chosen network and clears only the second field.
    ChooseAds({options.ads == Options::Ads::House ? HouseAds(pacing) : NoAds(), !options.noAds});
    InstallShareSheet(CopyToMemory);
}

bool Launcher::CopyToMemory(const std::string& text)
{
    // Static, so the text outlives the call; each new text replaces the last.
    static std::string clipboard;
    clipboard = text;
    return true;
}

void Launcher::InstallShareSheet(std::function<bool(const std::string&)> copy)
{
    platform::ShareSheet::SetCurrent(std::make_unique<platform::ClipboardShareSheet>(std::move(copy), PlayerNotice::Show));
}

// The screens are registered before any is loaded. The command line refuses every pairing of art
// sheet, level, classic and map, so the order of the tests matters only for Options made in
// another way. The advertisement preview begins after the first screen has been asked for.
void Launcher::OpenFirstScreen(eng::Engine& engine, const Options& options)
{
    RegisterScreens(engine.Screens());
    if (options.artSheet) {
        engine.Screens().Load(ART_SHEET_SCREEN);
    } else if (options.level) {
        engine.Screens().Load(ChooseMapLevel(*options.level));
    } else if (options.classic) {
        engine.Screens().Load(ChooseClassic());
    } else if (options.map) {
        engine.Screens().Load(ChooseMap());
    } else {
        engine.Screens().Load(FirstScreen());
    }
    if (options.adPreview != Options::AdPreview::None) {
        AdPreview::Begin(options.adPreview == Options::AdPreview::Video ? AdPreview::Kind::Video
                                                                        : AdPreview::Kind::Interstitial);
    }
}

int Launcher::Run(const Options& options)
{
    Product::Install();
    const Folders folders = ChooseFolders(options);
    if (!folders.error.empty()) {
        eng::Log::Warn(folders.error);
        return EXIT_FAILED;
    }
    // Held until Run returns, and taken before the log and settings are opened, so a refused
    // second game leaves both alone. As `log` is declared later, it is destroyed first, while the
    // folder is still locked.
    const InstanceLock lock(folders.data);
    if (lock.Granted() == InstanceLock::Access::Refused) {
        return EXIT_FAILED;
    }
    std::optional<LogFile> log;
    if (!folders.log.empty()) {
        log.emplace(folders.log);
    }
    eng::Log::Write(std::string(eng::Application::ProductName()) + " starting (version " GLIMMERIX_VERSION "); data in " +
                    folders.data.string() + (folders.log.empty() ? "" : ", log in " + folders.log.string()));
    const std::filesystem::path settings = folders.data / eng::SettingsStore::DEFAULT_FILE_NAME;
    eng::SettingsStore::SetCurrent(lock.Granted() == InstanceLock::Access::Writable
                                       ? eng::SettingsStore::OpenFile(settings)
                                       : eng::SettingsStore::OpenReadOnly(settings));
    const uint64_t seed = Prepare(options);
    ChoosePlatform(options);
    // Only a level the command line names ends the game when it cannot be played.
    GameController::QuitOnBrokenLevel = options.level.has_value() || options.classic;
    int code = 0;
    // Tested before --headless, because bot and monkey choose for themselves between no window
    // and, with --window, RunDriven.
    if (options.bot || options.monkey) {
        code = BotCommand::Run(options, seed);
    } else {
        code = options.headless ? RunHeadless(options) : RunWindow(options);
    }
    // The flag, the listener and the store are static and would outlast this run. The listener is
    // cleared first, so none is left when the store is taken away.
    GameController::QuitOnBrokenLevel = false;
    eng::SettingsStore::SetProblemListener(nullptr);
    eng::SettingsStore::SetCurrent(nullptr);
    // A failure requested during the run overrides the code, even a 0.
    return eng::Application::FailureRequested() ? EXIT_FAILED : code;
}

int Launcher::RunHeadless(const Options& options)
{
    eng::HeadlessRunner runner(eng::HeadlessRunner::DEFAULT_FRAME_TIME, options.width, options.height);
    OpenFirstScreen(runner.GetEngine(), options);
    int frames = options.frames;
    // A screenshot alone stops after 30 frames; with --frames 100 it shows the state after 100.
    if (frames == 0 && !options.screenshot.empty()) {
        frames = SCREENSHOT_FRAMES;
    }
    if (frames == 0) {
        eng::Log::Write("Running headless until the game quits (--frames N stops sooner)");
    }
    // Quitting is checked before each step, so a game that asks to quit while its first screen
    // loads plays no frame. The screenshot below is still written after an early quit.
    for (int frame = 0; (frames == 0 || frame < frames) && !eng::Application::QuitRequested(); ++frame) {
        runner.Step();
    }
    if (!options.screenshot.empty() && !SaveOffscreen(options.screenshot)) {
        return 1;
    }
    return 0;
}

} // namespace glimmerix

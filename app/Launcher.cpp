#include "app/Launcher.hpp"

#include "app/BotCommand.hpp"
#include "app/LogFile.hpp"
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

#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace {

std::filesystem::path DataDir(const Options& options)
{
    if (options.dataDir.empty()) {
        return eng::SettingsStore::DefaultDataDir();
    }
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        eng::Log::Write("Cannot make the data folder " + options.dataDir.string() + ": " + error.message());
    }
    return options.dataDir;
}

} // namespace

uint64_t Launcher::Prepare(const Options& options)
{
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    eng::Random::Seed(seed);
    eng::Log::Write("Random seed " + std::to_string(seed));
    if (!options.resources.empty()) {
        eng::Resources::SetOverrideDir(options.resources);
    }
    return seed;
}

void Launcher::ChoosePlatform(const Options& options)
{
    ChooseAds({options.ads == Options::Ads::House ? HouseAds() : NoAds(), !options.noAds});
    InstallShareSheet(CopyToMemory);
}

bool Launcher::CopyToMemory(const std::string& text)
{
    static std::string clipboard;
    clipboard = text;
    return true;
}

void Launcher::InstallShareSheet(std::function<bool(const std::string&)> copy)
{
    platform::ShareSheet::SetCurrent(std::make_unique<platform::ClipboardShareSheet>(std::move(copy), PlayerNotice::Show));
}

void Launcher::OpenFirstScreen(eng::Engine& engine, const Options& options)
{
    RegisterScreens(engine.Screens());
    if (options.artSheet) {
        engine.Screens().Load(ART_SHEET_SCREEN);
    } else if (options.level) {
        engine.Screens().Load(ChooseMapLevel(*options.level));
    } else if (options.classic) {
        engine.Screens().Load(ChooseClassic());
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
    const std::filesystem::path dataDir = DataDir(options);
    const LogFile log(dataDir / LOG_FILE_NAME);
    eng::Log::Write(std::string(eng::Application::ProductName()) + " starting; data in " + dataDir.string());
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenFile(dataDir / eng::SettingsStore::DEFAULT_FILE_NAME));
    const uint64_t seed = Prepare(options);
    ChoosePlatform(options);
    int code = 0;
    if (options.bot || options.monkey) {
        code = BotCommand::Run(options, seed);
    } else {
        code = options.headless ? RunHeadless(options) : RunWindow(options);
    }
    eng::SettingsStore::SetCurrent(nullptr);
    return code;
}

int Launcher::RunHeadless(const Options& options)
{
    eng::HeadlessRunner runner(eng::HeadlessRunner::DEFAULT_FRAME_TIME, options.width, options.height);
    OpenFirstScreen(runner.GetEngine(), options);
    int frames = options.frames;
    if (frames == 0 && !options.screenshot.empty()) {
        frames = SCREENSHOT_FRAMES;
    }
    if (frames == 0) {
        eng::Log::Write("Running headless until the game quits (--frames N stops sooner)");
    }
    for (int frame = 0; (frames == 0 || frame < frames) && !eng::Application::QuitRequested(); ++frame) {
        runner.Step();
    }
    if (!options.screenshot.empty() && !SaveOffscreen(options.screenshot)) {
        return 1;
    }
    return 0;
}

/*
 * Brings up the game on a headless runner for one test and afterwards puts back much of the
 * process-wide state it changed. The constructor replaces globals such as the links, settings
 * store, resource folder and share sheet before it registers the screens, and the destructor
 * restores or clears these. Open loads a screen and steps a frame, OpenMap builds on it, and Tap
 * turns an object into a screen point for the runner. Because that state is shared by the whole
 * process, two fixtures alive at once would overwrite each other's set-up.
 */
#include "support/AppFixture.hpp"

#include "app/Product.hpp"
#include "engine/Application.hpp"
#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Canvas.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Time.hpp"
#include "layouts/Screens.hpp"
#include "layouts/SharedObjects.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "play/PLayerInfo.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Language.hpp"
#include "shell/MusicController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace glimmerix;

namespace {

// The position of a name is the clip index: "win" is fifth, so it lands in SoundClips[4]. A
// shorter list than CLIP_COUNT would still compile, leaving null names that NamedClip cannot copy.
constexpr std::array<const char*, SoundController::CLIP_COUNT> EFFECT_NAMES = {"click", "jewel_crash",
    "lock_crash", "ice_crash", "win", "lose", "star_in", "fire", "gun", "boom", "glass_break"};
constexpr std::array<const char*, MusicController::TRACK_COUNT> TRACK_NAMES = {"music_menu", "music_play"};
constexpr int CLIP_SAMPLES = 64;

std::shared_ptr<const eng::AudioClip> NamedClip(const char* name)
{
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = name;
    clip->samples.assign(CLIP_SAMPLES, 0);
    return clip;
}

// The slots argument is a pointer to member, so one body fills either player's array. N is deduced
// from both arrays, and a name list of a different length than the slots does not compile.
template <class Player, size_t N>
void MakePlayer(const char* name, const std::array<const char*, N>& clipNames,
    std::array<std::shared_ptr<const eng::AudioClip>, N> Player::*slots)
{
    eng::SceneObject& object = eng::Engine::Current().GetWorld().Create(name);
    auto& player = object.AddComponent<Player>();
    player.audiosource = &object.AddComponent<eng::AudioSource>();
    for (size_t i = 0; i < N; ++i) {
        (player.*slots)[i] = NamedClip(clipNames[i]);
    }
}

// These are statics that outlive a fixture. Without the reset a test would start with the map
// data, mode or camera move left by the one before it.
void ResetProgramState()
{
    CameraMovement::StarPointMoveIndex = CameraMovement::NO_MOVE;
    CameraMovement::movement = false;
    CameraMovement::setstate = false;
    DataLoader::MyData.clear();
    DataLoader::enableclick = false;
    PLayerInfo::MapPlayer = std::make_shared<Player>();
    PLayerInfo::MODE = PLayerInfo::MAP_MODE;
    eng::Application::ResetQuit();
}

} // namespace

AppOptions AppOptions::Sized(int width, int height)
{
    AppOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

AppOptions AppOptions::KeptIn(std::filesystem::path file)
{
    AppOptions options;
    options.settingsFile = std::move(file);
    return options;
}

AppFixture::AppFixture(AppOptions options)
    : runner(eng::HeadlessRunner::DEFAULT_FRAME_TIME, options.screenWidth, options.screenHeight)
{
    eng::Log::SetStderr(false);
    // The exchange installs the test's links and keeps the old ones for the destructor in one
    // step.
    formerLinks = std::exchange(GameLinks::Current(), options.links);
    Product::Install();
    // A fixed seed makes the engine's random draws repeat from run to run.
    eng::Random::Seed(1);
    eng::SettingsStore::SetCurrent(options.settingsFile.empty() ? eng::SettingsStore::OpenMemory()
                                                                : eng::SettingsStore::OpenFile(options.settingsFile));
    eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    // The opener captures this fixture, so the destructor has to clear it before the links vector
    // goes away.
    eng::Application::SetLinkOpener([this](std::string_view url) {
        links.emplace_back(url);
        return true;
    });
    ResetProgramState();
    ChooseAds({options.houseAds ? HouseAds(options.adPacing) : NoAds(), true});
    auto recording = std::make_unique<platform::RecordingShareSheet>();
    // The raw pointer is taken before the move below hands ownership over. Shares() reads through
    // it, so it is valid just as long as the recording sheet lives.
    shares = recording.get();
    formerSheet = platform::ShareSheet::SetCurrent(std::move(recording));
    RegisterScreens(runner.GetEngine().Screens());
    if (options.namedClipPlayers) {
        MakePlayer<SoundController>(CameraMovement::SOUND_OBJECT, EFFECT_NAMES, &SoundController::SoundClips);
        MakePlayer<MusicController>(CameraMovement::MUSIC_OBJECT, TRACK_NAMES, &MusicController::MusicClips);
    }
}

SoundController& AppFixture::Sound() const
{
    return *SoundController::Sound;
}

MusicController& AppFixture::Music() const
{
    return *MusicController::Music;
}

// The body runs before the members are destroyed, so the runner and its engine still exist while
// the globals are put back.
AppFixture::~AppFixture()
{
    // A test that switched the language leaves the next one in English.
    Language::Apply(Language::SOURCE);
    platform::ShareSheet::SetCurrent(std::move(formerSheet));
    GameLinks::Current() = formerLinks;
    eng::Application::SetLinkOpener(nullptr);
    eng::Application::ResetQuit();
    eng::Resources::SetOverrideDir({});
    eng::SettingsStore::SetCurrent(nullptr);
}

void AppFixture::Open(std::string_view screen)
{
    if (!runner.GetEngine().Screens().Load(screen)) {
        throw std::invalid_argument("no screen " + std::string(screen));
    }
    runner.Step();
}

void AppFixture::OpenMap()
{
    Open(ButtonActionController::MAP_SCENE);
    // Data is null until the loader exists, so it is tested first. A hidden loading panel is the
    // sign that the buttons are built.
    const bool built = runner.StepUntil(
        [] { return DataLoader::Data && !IsShown(DataLoader::Data->LoadingParent); }, LOADING_FRAMES_LIMIT);
    if (!built) {
        throw std::runtime_error("the map's buttons were not built");
    }
}

std::string AppFixture::CurrentScreen()
{
    return runner.GetEngine().Screens().CurrentName();
}

// Objects under a canvas are placed in canvas coordinates, others in the world, and each kind
// needs its own conversion.
eng::Vec2 AppFixture::ScreenPointOf(const eng::SceneObject& object) const
{
    if (eng::Canvas::Of(object)) {
        return eng::Canvas::CanvasToScreen(object.WorldPosition().XY());
    }
    return runner.WorldToScreen(object.WorldPosition());
}

void AppFixture::Tap(const eng::SceneObject& object, int holdFrames)
{
    runner.Tap(ScreenPointOf(object), holdFrames);
    // The extra frame lets the release be processed: a hold of 1 steps two frames. The point was
    // computed once, so an object that moves meanwhile is not followed.
    runner.Step(holdFrames + 1);
}

eng::SceneObject* AppFixture::Find(std::string_view name) const
{
    return eng::Engine::Current().GetWorld().FindByName(name);
}

// Levels count from 1 and the list from 0, so level 1 reads entry 0. The result is null while
// there is no loader.
eng::SceneObject* AppFixture::LevelButton(int level)
{
    DataLoader* loader = DataLoader::Data;
    return loader ? loader->listmap.at(static_cast<size_t>(level - 1)) : nullptr;
}

uint64_t AppFixture::Frame()
{
    return eng::Time::FrameCount();
}

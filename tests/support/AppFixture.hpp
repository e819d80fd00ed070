#pragma once

#include "engine/Log.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "platform/AdPacing.hpp"
#include "platform/RecordingShareSheet.hpp"
#include "shell/GameLinks.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerix {
class MusicController;
class SoundController;
}

struct AppOptions {
    int screenWidth = 480;
    int screenHeight = 800;
    // Settings kept in this file, as a real run keeps them; empty keeps them in memory.
    std::filesystem::path settingsFile;
    // Off: the screens make the real players with the synthesised sounds.
    bool namedClipPlayers = true;
    // On: the house network's banners and cards; off: a network that never fills.
    bool houseAds = false;
    // The flows under test want their cards at once; the pacing has tests of its own.
    glimmerix::platform::AdPacing::Rules adPacing = glimmerix::platform::AdPacing::UNPACED;

    // The home screen's links, as a build that names all three; an empty one hides its button.
    glimmerix::GameLinks links = {"https://example.org/more-games", "https://example.org/privacy",
                                  "https://example.org/rate"};

    static AppOptions Sized(int width, int height);
    static AppOptions KeptIn(std::filesystem::path file);
};

// The whole game on the headless backend: every screen registered, a fresh
// in-memory settings store, links recorded instead of opened. The music and
// sound players are made up front with short named clips ("click",
// "music_menu", …) so tests hear what plays without synthesising the sounds.
// The players are the published ones, whoever made them.
class AppFixture {
public:
    static constexpr int LOADING_FRAMES_LIMIT = 600;

    explicit AppFixture(AppOptions options = {});
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    eng::HeadlessRunner& Runner() { return runner; }
    eng::RecordingAudioDevice& Audio() { return runner.Audio(); }
    const eng::LogCapture& Log() const { return log; }
    const std::vector<std::string>& Links() const { return links; }
    // What the share buttons handed the system.
    const std::vector<glimmerix::platform::ShareIntent>& Shares() const { return shares->intents; }
    glimmerix::SoundController& Sound() const;
    glimmerix::MusicController& Music() const;

    // Loads the screen and runs its first frame.
    void Open(std::string_view screen);
    // Opens the map and steps until its buttons are built.
    void OpenMap();
    std::string CurrentScreen();

    // A tap on a world object (a level button) or an interface element,
    // then the frames until it is over.
    void Tap(const eng::SceneObject& object, int holdFrames = 1);
    eng::Vec2 ScreenPointOf(const eng::SceneObject& object) const;
    eng::SceneObject* Find(std::string_view name) const;
    // The map's button of a level, 1 to 720.
    static eng::SceneObject* LevelButton(int level);

    static uint64_t Frame();

private:
    eng::HeadlessRunner runner;
    eng::LogCapture log;
    std::vector<std::string> links;
    glimmerix::platform::RecordingShareSheet* shares = nullptr;
    std::unique_ptr<glimmerix::platform::ShareSheet> formerSheet;
    glimmerix::GameLinks formerLinks;
};

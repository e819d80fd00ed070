#pragma once

#include "engine/Behaviour.hpp"
#include "engine/SettingsStore.hpp"

#include <string>

namespace glimmerix {

// A short notice over every screen (what the share sheet did, that no video
// can be had); it goes by itself after a few seconds of real time, so a
// paused game still shows it.
class PlayerNotice : public eng::Behaviour {
public:
    static constexpr const char* OBJECT = "PlayerNotice";
    static constexpr float SHOW_SECONDS = 2.5f;
    static constexpr int ORDER = 90;

    // Replaces a notice still showing.
    static void Show(const std::string& title, const std::string& message);
    // The settings store's listener: saving failed during play, or works again.
    static void TellSaving(eng::SettingsStore::SaveProblem now);

    void Update() override;

private:
    float shownFor = 0;
};

} // namespace glimmerix

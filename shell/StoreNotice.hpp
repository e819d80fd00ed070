#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Messages.hpp"
#include "engine/SettingsStore.hpp"

#include <string>

namespace eng {
class SceneObject;
class Text;
}

namespace glimmerix {

// Tells the player, once a run for each reason, that what they earn is not
// being kept: the settings file could not be opened for writing, or its
// writes fail. Shown on the home screen and there until the player leaves it;
// a problem that starts during play is told where the player is (the
// listener below). The log says more.
class StoreNotice : public eng::Behaviour {
public:
    static constexpr const char* TEXT = eng::Marked("Progress cannot be saved (see glimmerix.log)");

    eng::SceneObject* Notice = nullptr;
    eng::Text* Label = nullptr;

    void Start() override;

    // The player's words for a problem; empty for none.
    static std::string Words(eng::SettingsStore::SaveProblem problem);
    // Whether `problem` is still to be told this run; from now on it is not.
    static bool FirstTime(eng::SettingsStore::SaveProblem problem);
    // Starts the count of the run again (tests play several runs).
    static void Reset() { told = 0; }

private:
    static inline unsigned told = 0;
};

} // namespace glimmerix

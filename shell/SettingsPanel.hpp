#pragma once

#include "engine/Behaviour.hpp"

#include <cstdint>
#include <vector>

namespace eng {
class SceneObject;
class Slider;
class Text;
} // namespace eng

namespace glimmerix {

namespace PlayerSettings {
struct Setting;
}

class SoundMusicButtonControll;

// The settings panel of a screen: one row for each player setting, each
// stored and applied the moment the player changes it. Opened from the home
// screen and from the pause panel; the back key closes it.
class SettingsPanel : public eng::Behaviour {
public:
    struct Row {
        const PlayerSettings::Setting* setting = nullptr;
        // What the row shows for its value.
        eng::Text* value = nullptr;
        // A volume's slider and the knob at the end of its fill.
        eng::Slider* slider = nullptr;
        eng::SceneObject* knob = nullptr;
    };

    // Wired by the layout
    std::vector<Row> rows;
    eng::SceneObject* Panel = nullptr;
    // The screen's own audio toggles, whose pictures follow the switches here.
    SoundMusicButtonControll* toggles = nullptr;
    // The panel this one opens over (the pause panel): it closes with it.
    eng::SceneObject* OpenedFrom = nullptr;

    // State
    static inline SettingsPanel* panel = nullptr;

    // Operations
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show();
    void Hide();
    bool Showing() const;
    // A switch flips, a choice goes to its next option.
    void Press(size_t row);
    // A volume's slider moved to `value` (0 to 100).
    void Slide(size_t row, float value);

    // Whether this frame's back key is the panel's: it is open, or the key just closed it.
    static bool TakesBack();

private:
    void Changed();
    void Refresh();

    static inline uint64_t backTakenOnFrame = UINT64_MAX;
};

} // namespace glimmerix

/*
 * Runs the settings panel: a press or a slide changes the stored setting of its row, then the rows
 * and the screen's audio toggles are redrawn from the store, so the display keeps no value of its
 * own. Update closes the panel on the back key or when the panel beneath it goes away. It also
 * notes the frame in which it took the key, which TakesBack reports to others that listen for the
 * same key.
 */
#include "shell/SettingsPanel.hpp"

#include "engine/Input.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/UiRect.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "shell/SoundMusicButtonControll.hpp"

#include <cmath>

namespace glimmerix {

void SettingsPanel::Awake()
{
    eng::Publish(panel, *this);
}

void SettingsPanel::OnDestroy()
{
    eng::ForgetInstance(panel, *this);
}

void SettingsPanel::Update()
{
    if (!Showing()) {
        return;
    }
    if (eng::Input::BackPressed()) {
        backTakenOnFrame = eng::Time::FrameCount();
        Hide();
    } else if (OpenedFrom && !IsShown(OpenedFrom)) {
        // The pause ended under it (a won level ends a pause).
        Hide();
    }
}

void SettingsPanel::Show()
{
    SoundController::PlayClick();
    Refresh();
    SetShown(Panel, true);
}

void SettingsPanel::Hide()
{
    SoundController::PlayClick();
    SetShown(Panel, false);
}

bool SettingsPanel::Showing() const
{
    return IsShown(Panel);
}

bool SettingsPanel::TakesBack()
{
    // Hide makes Showing false at once, so code that runs later in the same frame would take the
    // same key press as its own; the frame number covers that case. Until Update has run, the open
    // panel answers by itself.
    return (panel && panel->Showing()) || backTakenOnFrame == eng::Time::FrameCount();
}

void SettingsPanel::Press(size_t index)
{
    if (index >= rows.size() || !rows[index].setting) {
        return;
    }
    const PlayerSettings::Setting& setting = *rows[index].setting;
    // A Percent row matches neither branch: a press leaves its value alone, and Slide is what
    // changes it.
    if (setting.kind == PlayerSettings::Kind::Switch) {
        PlayerSettings::SetOn(setting, !PlayerSettings::IsOn(setting));
    } else if (setting.kind == PlayerSettings::Kind::Choice) {
        PlayerSettings::NextChoice(setting);
    }
    Changed();
    // After the change, so that switching the sound on is heard.
    SoundController::PlayClick();
}

void SettingsPanel::Slide(size_t index, float value)
{
    if (index >= rows.size() || !rows[index].setting) {
        return;
    }
    // Settings hold whole percents, so the slider's value is rounded, not cut: 49.6 is stored as
    // 50.
    PlayerSettings::SetPercent(*rows[index].setting, static_cast<int>(std::lround(value)));
    Changed();
}

void SettingsPanel::Changed()
{
    if (toggles) {
        toggles->SetButtonState();
    }
    Refresh();
}

void SettingsPanel::Refresh()
{
    for (const Row& row : rows) {
        if (!row.setting) {
            continue;
        }
        if (row.value) {
            row.value->text = PlayerSettings::Shown(*row.setting);
        }
        if (row.slider) {
            row.slider->SetValue(static_cast<float>(PlayerSettings::Percent(*row.setting)));
        }
        const eng::UiRect* track = row.slider ? row.slider->Object().GetComponent<eng::UiRect>() : nullptr;
        if (row.knob && track) {
            // The knob is placed from the track's centre, after the slider has its new value: at
            // 0.75 on a track 200 wide it stands at (0.75 - 0.5) * 200 = 50.
            row.knob->SetLocalPosition({(row.slider->Normalized() - 0.5f) * track->size.x, 0, 0});
        }
    }
}

} // namespace glimmerix

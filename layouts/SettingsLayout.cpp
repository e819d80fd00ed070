// Builds the settings panel from the table of player settings (a row each, top to bottom) and the
// button the home screen and the pause panel open it with. Called by HomeLayout.cpp and PlayHud.cpp.

#include "layouts/SettingsLayout.hpp"

#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "layouts/PopupStyle.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/SettingsPanel.hpp"

#include <string>

namespace glimmerix {

namespace {

using eng::Vec2;

constexpr Vec2 PANEL_SIZE{460, 600};
constexpr float RIBBON_Y = 250;
constexpr float FIRST_ROW_Y = 168;
constexpr float ROW_STEP = 64;
constexpr float LABEL_X = -112;
constexpr Vec2 LABEL_SIZE{196, 40};
constexpr float LABEL_FONT = 21;
constexpr float CONTROL_X = 106;
constexpr Vec2 CONTROL_SIZE{200, 52};
constexpr float SLIDER_X = 72;
constexpr Vec2 SLIDER_SIZE{132, 30};
constexpr Vec2 KNOB_SIZE{34, 34};
constexpr float PERCENT_X = 190;
constexpr Vec2 PERCENT_SIZE{56, 40};
constexpr float PERCENT_FONT = 18;
constexpr float DONE_Y = -235;
constexpr Vec2 OPEN_BUTTON{160, 64};
constexpr float SLIDER_MAX = PlayerSettings::PERCENT_MAX;
// A keyboard or gamepad step moves a volume by a tenth.
constexpr float SLIDER_STEP = SLIDER_MAX / 10;

// A row's part of the panel, and the control the player changes it with.
struct BuiltRow {
    SettingsPanel::Row row;
    eng::SceneObject* control;
};

// A bar the pointer drags and the focus steps, with a knob at the end of its fill.
BuiltRow VolumeControl(eng::SceneObject& parent, const std::string& name, float y, SettingsPanel& panel, size_t index)
{
    eng::Image& track = ui::Picture(parent, name.c_str(), {SLIDER_X, y}, SLIDER_SIZE, sprites::ENERGY_BAR);
    eng::SceneObject& object = track.Object();
    auto& slider = object.AddComponent<eng::Slider>();
    slider.maxValue = SLIDER_MAX;
    slider.step = SLIDER_STEP;
    slider.fillSprite = sprites::ENERGY_BAR_FILL;
    slider.interactive = true;
    SettingsPanel* owner = &panel;
    slider.onValueChanged = [owner, index](float value) { owner->Slide(index, value); };
    // Its button makes it a focus target and keeps presses from what lies under it.
    object.AddComponent<eng::Button>([] {});
    SettingsPanel::Row row;
    row.slider = &slider;
    row.knob = &ui::Picture(object, "Knob", {0, 0}, KNOB_SIZE, sprites::MINI_STAR).Object();
    row.value = &ui::Label(parent, (name + "Percent").c_str(), {PERCENT_X, y}, PERCENT_SIZE, "", PERCENT_FONT);
    return {row, &object};
}

// A switch or a choice: a button showing the value, pressed to change it.
BuiltRow PressControl(eng::SceneObject& parent, const std::string& name, float y, SettingsPanel& panel, size_t index)
{
    SettingsPanel* owner = &panel;
    eng::Button& button = ui::TextButton(parent, name.c_str(), {CONTROL_X, y}, CONTROL_SIZE, sprites::BUTTON_WIDE, " ",
                                         [owner, index] { owner->Press(index); });
    SettingsPanel::Row row;
    row.value = button.Object().GetComponentInChildren<eng::Text>();
    return {row, &button.Object()};
}

} // namespace

SettingsPanel& BuildSettingsPanel(int order, SoundMusicButtonControll* toggles, eng::SceneObject* openedFrom)
{
    eng::SceneObject& canvas = ui::CanvasRoot("SettingsPanel", order);
    ui::TouchSink(canvas, "Dim");
    ui::Picture(canvas, "Panel", {0, 0}, PANEL_SIZE, sprites::PANEL);
    ui::Picture(canvas, "Ribbon", {0, RIBBON_Y}, popup::RIBBON_SIZE, sprites::RIBBON);
    ui::Label(canvas, "Title", {0, RIBBON_Y + 2}, popup::RIBBON_SIZE, eng::Marked("Settings"), popup::TITLE_FONT, ui::GOLD);

    auto& panel = canvas.AddComponent<SettingsPanel>();
    panel.Panel = &canvas;
    panel.toggles = toggles;
    panel.OpenedFrom = openedFrom;
    eng::SceneObject* first = nullptr;
    float y = FIRST_ROW_Y;
    for (const PlayerSettings::Setting& setting : PlayerSettings::Table()) {
        const std::string name(setting.key);
        ui::Label(canvas, (name + "Label").c_str(), {LABEL_X, y}, LABEL_SIZE, std::string(setting.label), LABEL_FONT)
            .align = eng::TextAlign::Left;
        const size_t index = panel.rows.size();
        BuiltRow built = setting.kind == PlayerSettings::Kind::Percent ? VolumeControl(canvas, name, y, panel, index)
                                                                       : PressControl(canvas, name, y, panel, index);
        built.row.setting = &setting;
        panel.rows.push_back(built.row);
        if (!first) {
            first = built.control;
        }
        y -= ROW_STEP;
    }
    SettingsPanel* owner = &panel;
    ui::TextButton(canvas, "Done", {0, DONE_Y}, popup::WIDE_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Done"),
                   [owner] { owner->Hide(); });
    if (first) {
        ui::FocusStart(canvas, *first);
    }
    canvas.SetActive(false);
    return panel;
}

void SettingsButton(eng::SceneObject& parent, float x, float y, SettingsPanel& panel)
{
    SettingsPanel* opened = &panel;
    ui::TextButton(parent, "Settings", {x, y}, OPEN_BUTTON, sprites::BUTTON_WIDE, eng::Marked("Settings"),
                   [opened] { opened->Show(); });
}

} // namespace glimmerix

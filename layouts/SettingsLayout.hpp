#pragma once

namespace eng {
class SceneObject;
}

namespace glimmerix {

class SettingsPanel;
class SoundMusicButtonControll;

// The settings panel, hidden, on a canvas of its own at `order`: a row for
// each player setting (a switch, a volume slider or a choice), and Done.
// `toggles` are the screen's audio buttons, whose pictures follow its
// switches; `openedFrom` is the panel it opens over, if any.
SettingsPanel& BuildSettingsPanel(int order, SoundMusicButtonControll* toggles, eng::SceneObject* openedFrom);

// The button that opens it, as the screens show it.
void SettingsButton(eng::SceneObject& parent, float x, float y, SettingsPanel& panel);

} // namespace glimmerix
